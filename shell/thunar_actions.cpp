#include "thunar_actions.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

#include "command_quoting.h"
#include "common/words.h"

namespace ok::shell {
namespace {

constexpr std::string_view OUR_PREFIX = "ombrelkastavel-";

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// No network, no external entities, no messages on the console: the file
// is only read. Blanks are kept, so the user's layout survives.
Document parse(std::string_view text) {
    return Document(xmlReadMemory(text.data(), static_cast<int>(text.size()), "uca.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                    xmlFreeDoc);
}

std::string_view name_of(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

bool is_element(const xmlNode* node, std::string_view name) {
    return node != nullptr && node->type == XML_ELEMENT_NODE && name_of(node) == name;
}

bool is_blank(const xmlNode* node) {
    return node != nullptr && node->type == XML_TEXT_NODE && xmlIsBlankNode(node);
}

// Ours: an <action> whose <unique-id> holds a value of ours. Nothing else
// counts (a comment, a CDATA section or another element mentioning it).
bool is_ours(const xmlNode* action) {
    if (!is_element(action, "action")) return false;
    for (const xmlNode* child = action->children; child != nullptr; child = child->next) {
        if (!is_element(child, "unique-id")) continue;
        const std::unique_ptr<xmlChar, decltype(xmlFree)> value(xmlNodeGetContent(child), xmlFree);
        return value &&
               std::string_view(reinterpret_cast<const char*>(value.get())).starts_with(OUR_PREFIX);
    }
    return false;
}

// Takes our actions out of the root, each with the blank text before it
// (its line's indentation and break), so that nothing of them is left.
void remove_ours(xmlNode* root) {
    for (xmlNode* child = root->children; child != nullptr;) {
        xmlNode* next = child->next;
        if (is_ours(child)) {
            if (is_blank(child->prev)) {
                xmlNode* blank = child->prev;
                xmlUnlinkNode(blank);
                xmlFreeNode(blank);
            }
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        }
        child = next;
    }
}

// `<element>` with the English text, then one `<element xml:lang="de">`
// for each other language: Thunar shows the one of the user's language.
std::string in_languages(const char* element, const ThunarAction& action) {
    const std::string tag = element;
    std::string text = "\t<" + tag + ">" + xml_escaped(action.name) + "</" + tag + ">\n";
    for (const auto& [language, name] : action.names)
        text += "\t<" + tag + " xml:lang=\"" + xml_escaped(language) + "\">" + xml_escaped(name) +
                "</" + tag + ">\n";
    return text;
}

std::string action_text(const ThunarAction& action) {
    return "<action>\n"
           "\t<icon>" +
           xml_escaped(action.icon) + "</icon>\n" + in_languages("name", action) +
           "\t<submenu></submenu>\n"
           "\t<unique-id>" +
           xml_escaped(action.unique_id) +
           "</unique-id>\n"
           "\t<command>" +
           xml_escaped(action.command) + "</command>\n" + in_languages("description", action) +
           "\t<range>" + xml_escaped(action.range) +
           "</range>\n"
           "\t<patterns>" +
           xml_escaped(action.patterns) +
           "</patterns>\n"
           "\t<other-files/>\n"
           "</action>";
}

xmlNode* line_break(xmlDoc* document) {
    return xmlNewDocText(document, reinterpret_cast<const xmlChar*>("\n"));
}

// Adds `actions` at the end of the root, each on lines of its own, before
// the blank text that leads to the closing tag. (libxml2 merges a text node
// added next to another one, which keeps the text as it reads.)
void add(xmlDoc* document, xmlNode* root, const std::vector<ThunarAction>& actions) {
    std::string text = "<actions>";
    for (const ThunarAction& action : actions) text += action_text(action);
    text += "</actions>";
    const Document ours = parse(text);
    xmlNode* closing_blank = is_blank(root->last) ? root->last : nullptr;
    for (xmlNode* child = xmlDocGetRootElement(ours.get())->children; child != nullptr;
         child = child->next) {
        xmlNode* copy = xmlDocCopyNode(child, document, 1);
        if (closing_blank != nullptr) {
            xmlAddPrevSibling(closing_blank, copy);
        } else {
            xmlAddChild(root, copy);
        }
        xmlAddPrevSibling(copy, line_break(document));
    }
    if (closing_blank == nullptr) xmlAddChild(root, line_break(document));
}

std::string serialized(xmlDoc* document) {
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(document, &bytes, &size, "UTF-8", 0);
    const std::unique_ptr<xmlChar, decltype(xmlFree)> hold(bytes, xmlFree);
    return bytes != nullptr
               ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
               : "";
}

// `text` parsed, changed by `change`, and written out again; the result is
// checked to be well-formed, with its <actions> root, before anyone uses it.
template <typename Change>
std::string edited(std::string_view text, Change change) {
    if (const std::optional<std::string> problem = uca_xml_problem(text))
        throw ThunarActionsError(
            fill_in(OK_WORDS("Shell", "uca.xml is not well-formed XML (%1)"), *problem));
    const Document document = parse(text);
    change(document.get(), xmlDocGetRootElement(document.get()));
    std::string result = serialized(document.get());
    if (const std::optional<std::string> problem = uca_xml_problem(result))
        throw ThunarActionsError(fill_in(
            OK_WORDS("Shell", "the changed uca.xml would not be well-formed XML (%1)"), *problem));
    return result;
}

}  // namespace

std::optional<std::string> uca_xml_problem(std::string_view text) {
    const Document document = parse(text);
    if (!document) {
        // (where it breaks helps the user mend it; libxml's own text would not)
        const xmlError* error = xmlGetLastError();
        if (error == nullptr || error->line <= 0)
            return OK_WORDS("Shell", "it cannot be read as XML");
        return fill_in(OK_WORDS("Shell", "it breaks at line %1"),
                       shown_number(static_cast<std::uint64_t>(error->line)));
    }
    const xmlNode* root = xmlDocGetRootElement(document.get());
    if (!is_element(root, "actions")) return OK_WORDS("Shell", "its root element is not <actions>");
    return std::nullopt;
}

std::string without_our_actions(std::string_view text) {
    return edited(text, [](xmlDoc*, xmlNode* root) { remove_ours(root); });
}

std::string with_our_actions(std::string_view text, const std::vector<ThunarAction>& actions) {
    return edited(text, [&](xmlDoc* document, xmlNode* root) {
        remove_ours(root);
        add(document, root, actions);
    });
}

std::vector<std::string> actions_in(std::string_view text) {
    std::vector<std::string> actions;
    const Document document = parse(text);
    if (!document) return actions;
    for (xmlNode* child = xmlDocGetRootElement(document.get())->children; child != nullptr;
         child = child->next) {
        if (!is_element(child, "action")) continue;
        const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(),
                                                                          xmlBufferFree);
        xmlNodeDump(buffer.get(), document.get(), child, 0, 0);
        actions.emplace_back(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                             static_cast<std::size_t>(xmlBufferLength(buffer.get())));
    }
    return actions;
}

}  // namespace ok::shell
