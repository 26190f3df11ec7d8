#include "spelling/ReplaceNode.h"

namespace scrivona {

TReplaceNode::~TReplaceNode() = default;

bool TReplaceNode::MatchRule(std::string_view text, std::string& output, std::size_t position, int& consumed) const {
    // Walking down as long as the text has a child and keeping the deepest
    // node that ends a rule gives the same answer as asking each child in
    // turn and falling back to the parent's rule, without the recursion.
    const TReplaceNode* best = FindRule(text, position);
    if (!best) return false;
    output = best->FOutput;
    consumed = best->FConsumed;
    return true;
}

std::unique_ptr<TReplaceNode> TReplaceNode::CreateNode() const { return std::make_unique<TReplaceNode>(); }

void TReplaceNode::ClearRules() {
    FChildren.reset();
    FEndsRule = false;
    FOutput.clear();
    FConsumed = 0;
}

void TReplaceNode::AddRule(std::string_view pattern, std::string_view output, int consumed) {
    if (pattern.empty()) return;
    TReplaceNode* node = this;
    for (char c : pattern) {
        if (!node->FChildren) node->FChildren = std::make_unique<Children>();
        auto& child = (*node->FChildren)[static_cast<unsigned char>(c)];
        if (!child) child = CreateNode();
        node = child.get();
    }
    node->FEndsRule = true;
    node->FOutput.assign(output);
    node->FConsumed = consumed;
}

int TReplaceNode::RuleCount() const {
    int count = 0;
    if (FChildren)
        for (const auto& child : *FChildren)
            if (child) count += (child->FEndsRule ? 1 : 0) + child->RuleCount();
    return count;
}

}  // namespace scrivona
