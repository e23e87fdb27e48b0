#pragma once

// Our actions in Thunar's custom actions file (uca.xml), merged into the
// user's own text so that every other byte of it stays as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ok::shell {

struct ThunarAction {
    std::string unique_id;  // ours all begin with "ombrelkastavel-"
    std::string name;
    std::string command;
    std::string icon;
    std::string patterns;
};

// The file Thunar starts from when a user has none of their own.
inline constexpr std::string_view EMPTY_UCA_XML = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n</actions>\n";

// The reason `text` is not well-formed XML with an <actions> root (the
// parser's own message and line); nullopt when it is.
std::optional<std::string> uca_xml_problem(std::string_view text);

// `text` without our actions (any <action> whose unique-id begins with
// "ombrelkastavel-"), each removed with the whole lines it stands on.
std::string without_our_actions(std::string_view text);

// `text` without our actions, then with `actions` added before </actions>.
std::string with_our_actions(std::string_view text, const std::vector<ThunarAction>& actions);

}  // namespace ok::shell
