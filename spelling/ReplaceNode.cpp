/*
 * Holds rewriting rules as a trie keyed by byte. Each node keeps its children sorted by ascending
 * byte and marks whether it ends a rule, with that rule's output and consumed count. AddRule
 * builds the path for a pattern. FindRule walks the text from a position and keeps the longest
 * pattern that matches.
 */
#include "spelling/ReplaceNode.h"

#include <algorithm>

namespace scrivona {

TReplaceNode::~TReplaceNode() = default;

// The children are sorted, so the scan stops at the first byte greater than ch.
const TReplaceNode* TReplaceNode::Child(unsigned char ch) const {
    for (const auto& [byte, node] : FChildren) {
        if (byte == ch) return node.get();
        if (byte > ch) break;
    }
    return nullptr;
}

const TReplaceNode* TReplaceNode::FindRule(std::string_view text, std::size_t position) const {
    // Walking down as long as the text has a child and keeping the deepest
    // node that ends a rule gives the same answer as asking each child in
    // turn and falling back to the parent's rule, without the recursion.
    const TReplaceNode* node = this;
    const TReplaceNode* best = FEndsRule ? this : nullptr;
    // For example, with rules "g" and "gh" and the text "ghost" at position 0, the walk passes 'g'
    // and 'h', has no child for 'o', and returns the node for "gh".
    for (std::size_t i = position; i < text.size(); ++i) {
        node = node->Child(static_cast<unsigned char>(text[i]));
        if (!node) break;
        if (node->FEndsRule) best = node;
    }
    return best;
}

bool TReplaceNode::MatchRule(std::string_view text, std::string& output, std::size_t position, int& consumed) const {
    const TReplaceNode* best = FindRule(text, position);
    if (!best) return false;
    output = best->FOutput;
    consumed = best->FConsumed;
    return true;
}

std::unique_ptr<TReplaceNode> TReplaceNode::CreateNode() const { return std::make_unique<TReplaceNode>(); }

void TReplaceNode::ClearRules() {
    FChildren.clear();
    FEndsRule = false;
    FOutput.clear();
    FConsumed = 0;
}

void TReplaceNode::AddRule(std::string_view pattern, std::string_view output, int consumed) {
    if (pattern.empty()) return;
    TReplaceNode* node = this;
    for (char c : pattern) {
        const auto byte = static_cast<unsigned char>(c);
        auto it = std::lower_bound(node->FChildren.begin(), node->FChildren.end(), byte,
                                   [](const auto& child, unsigned char b) { return child.first < b; });
        // lower_bound keeps the children sorted. CreateNode is virtual, so a derived class gets
        // nodes of its own type.
        if (it == node->FChildren.end() || it->first != byte) it = node->FChildren.emplace(it, byte, CreateNode());
        node = it->second.get();
    }
    node->FEndsRule = true;
    node->FOutput.assign(output);
    // Adding the same pattern again overwrites its output and count.
    node->FConsumed = consumed;
}

int TReplaceNode::RuleCount() const {
    int count = 0;
    // The count covers every descendant that ends a rule. The node it is called on is not counted.
    for (const auto& [byte, child] : FChildren) count += (child->FEndsRule ? 1 : 0) + child->RuleCount();
    return count;
}

}  // namespace scrivona
