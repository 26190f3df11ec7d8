// A trie of letter-rewriting rules keyed by bytes. A rule maps a pattern to an
// output and says how many of the pattern's characters it consumes; characters
// of the pattern beyond that count are look-ahead ("cia" gives "x" and
// consumes only the "c"). The root of a trie holds no rule.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scrivona {

class TReplaceNode {
public:
    TReplaceNode() = default;
    virtual ~TReplaceNode();
    TReplaceNode(const TReplaceNode&) = delete;
    TReplaceNode& operator=(const TReplaceNode&) = delete;

    // Longest match: the deepest rule along `text` from `position` (0-based)
    // on, with this node standing for the characters before `position`. On a
    // match, `output` and `consumed` are the rule's.
    virtual bool MatchRule(std::string_view text, std::string& output, std::size_t position, int& consumed) const;
    // A new empty node of the same class, for the children of this one.
    virtual std::unique_ptr<TReplaceNode> CreateNode() const;
    // Removes every rule below this node.
    virtual void ClearRules();
    // Adds the rule `pattern` -> `output` consuming `consumed` characters; a
    // pattern that exists already gets the new output and count. An empty
    // pattern is ignored (the root holds no rule).
    virtual void AddRule(std::string_view pattern, std::string_view output, int consumed);

    bool HasChildren() const { return !FChildren.empty(); }
    bool EndsRule() const { return FEndsRule; }
    const std::string& Output() const { return FOutput; }
    int Consumed() const { return FConsumed; }
    // The child for a byte, or null.
    const TReplaceNode* Child(unsigned char ch) const;
    // The children in byte order.
    std::size_t ChildCount() const { return FChildren.size(); }
    unsigned char ChildByte(std::size_t i) const { return FChildren[i].first; }
    const TReplaceNode& ChildAt(std::size_t i) const { return *FChildren[i].second; }
    // The number of rules below this node.
    int RuleCount() const;

    // The node of the longest rule along `text` from `position` on, or null:
    // what MatchRule answers, without copying the output.
    const TReplaceNode* FindRule(std::string_view text, std::size_t position) const;

protected:
    // A node has few children (the letters that continue a rule), so they
    // are kept as a short list in byte order.
    using Children = std::vector<std::pair<unsigned char, std::unique_ptr<TReplaceNode>>>;
    // Hands the rules below this node over (leaving none), or takes them.
    Children TakeChildren() { return std::exchange(FChildren, {}); }
    void GiveChildren(Children children) { FChildren = std::move(children); }

private:
    Children FChildren;
    bool FEndsRule = false;
    std::string FOutput;
    int FConsumed = 0;
};

}  // namespace scrivona
