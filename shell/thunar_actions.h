#pragma once

// Our actions in Thunar's custom actions file (uca.xml), edited as XML: the
// file is parsed, our actions are found by the value of their <unique-id>
// alone, taken out or put in, and the result is checked to be well-formed
// before it is used. The user's actions keep their meaning; the writer may
// spell them differently (an empty element as <x/>, say).

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ok::shell {

struct ThunarAction {
    std::string unique_id;  // ours all begin with "ombrelkastavel-"
    std::string name;       // in English
    std::vector<std::pair<std::string, std::string>> names;  // in other languages, by their code
    std::string command;
    std::string icon;
    std::string patterns;
    std::string range;  // "1-1" for one file alone; "" for any number
};

// A uca.xml that cannot be read, or that an edit would leave ill-formed.
class ThunarActionsError : public std::runtime_error {
  public:
    explicit ThunarActionsError(const std::string& text) : std::runtime_error(text) {}
};

// The file Thunar starts from when a user has none of their own.
inline constexpr std::string_view EMPTY_UCA_XML =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n</actions>\n";

// Why `text` is not well-formed XML with an <actions> root, in our words
// (with the line where it breaks); nullopt when it is.
std::optional<std::string> uca_xml_problem(std::string_view text);

// `text` without our actions (any <action> of the root whose <unique-id>
// begins with "ombrelkastavel-"). Throws ThunarActionsError.
std::string without_our_actions(std::string_view text);

// `text` without our actions, then with `actions` added at the end of the
// root. Throws ThunarActionsError.
std::string with_our_actions(std::string_view text, const std::vector<ThunarAction>& actions);

// Every <action> of the root, each as the XML writer spells it: two files
// whose lists are equal hold the same actions.
std::vector<std::string> actions_in(std::string_view text);

}  // namespace ok::shell
