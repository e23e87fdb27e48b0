#include "thunar_actions.h"

#include <libxml/parser.h>

#include <memory>

#include "command_quoting.h"

namespace ok::shell {
namespace {

constexpr std::string_view OUR_ID = "<unique-id>ombrelkastavel-";

std::string action_text(const ThunarAction& action) {
    return "<action>\n"
           "\t<icon>" + xml_escaped(action.icon) + "</icon>\n"
           "\t<name>" + xml_escaped(action.name) + "</name>\n"
           "\t<submenu></submenu>\n"
           "\t<unique-id>" + xml_escaped(action.unique_id) + "</unique-id>\n"
           "\t<command>" + xml_escaped(action.command) + "</command>\n"
           "\t<description>" + xml_escaped(action.name) + "</description>\n"
           "\t<range>1-1</range>\n"
           "\t<patterns>" + xml_escaped(action.patterns) + "</patterns>\n"
           "\t<other-files/>\n"
           "</action>\n";
}

std::size_t line_start(std::string_view text, std::size_t at) {
    const std::size_t newline = text.rfind('\n', at == 0 ? 0 : at - 1);
    return (at == 0 || newline == std::string_view::npos) ? 0 : newline + 1;
}

std::size_t after_line(std::string_view text, std::size_t at) {
    const std::size_t newline = text.find('\n', at);
    return newline == std::string_view::npos ? text.size() : newline + 1;
}

}  // namespace

std::optional<std::string> uca_xml_problem(std::string_view text) {
    // No network, no external entities: the file is only looked at.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), "uca.xml", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        std::string reason = error != nullptr && error->message != nullptr ? error->message : "unreadable";
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
        const int line = error != nullptr ? error->line : 0;
        return "line " + std::to_string(line) + ": " + reason;
    }
    const xmlNode* root = xmlDocGetRootElement(document.get());
    if (root == nullptr || std::string_view(reinterpret_cast<const char*>(root->name)) != "actions")
        return std::string("its root element is not <actions>");
    return std::nullopt;
}

std::string without_our_actions(std::string_view text) {
    std::string result;
    std::size_t copied = 0;
    std::size_t at = 0;
    while ((at = text.find("<action>", at)) != std::string_view::npos) {
        const std::size_t end = text.find("</action>", at);
        if (end == std::string_view::npos) break;
        const std::string_view action = text.substr(at, end - at);
        if (action.find(OUR_ID) != std::string_view::npos) {
            result.append(text.substr(copied, line_start(text, at) - copied));
            copied = after_line(text, end);
        }
        at = end;
    }
    result.append(text.substr(copied));
    return result;
}

std::string with_our_actions(std::string_view text, const std::vector<ThunarAction>& actions) {
    std::string result = without_our_actions(text);
    std::string ours;
    for (const ThunarAction& action : actions) ours += action_text(action);
    const std::size_t closing = result.rfind("</actions>");
    const std::size_t at = closing == std::string::npos ? result.size() : line_start(result, closing);
    // A closing tag that shares its line with other text keeps it.
    if (closing != std::string::npos && at != closing) {
        result.insert(closing, "\n" + ours);
    } else {
        result.insert(at, ours);
    }
    return result;
}

}  // namespace ok::shell
