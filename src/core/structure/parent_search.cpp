#include "core/structure/parent_search.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace veltro {

namespace {

// While items are being moved, the document is a forest: the root's tree first, then the items that still
// stand at the top level, in file order, each with what has been moved under it. The depth-first order of
// the whole forest decides which of several items with the same ID is found first.
//
// Each tree of the forest is a component with a rank: -1 for the root's tree, the file index of its top
// item for the others. When item i is moved, every item before i has left the top level, so the forest
// reads: the root's tree, item i's tree, then the trees of items i+1, i+2 … Two nodes of one tree keep
// their relative order for good (a moved tree travels as one block), so comparing nodes comes down to
// comparing ranks, and within a tree, paths.
class ParentSearch {
  public:
    explicit ParentSearch(const std::vector<TStructItemData>& items);
    ParentPlacement Run();

  private:
    static constexpr int kRootRank = -1;
    static constexpr int kNone = -1;

    struct Candidate {
        int Rank;  // rank of the candidate's tree when the entry was last checked
        int Node;
    };
    // Min-heap on the rank.
    static bool LaterRank(const Candidate& a, const Candidate& b) { return a.Rank > b.Rank; }

    void IndexIds();
    int FindGroup(int32_t id) const;
    int FirstMatch(int group, int movingItem);
    void MoveUnder(int node, int newParent);
    int Placeholder();

    int Find(int node);
    int RankOf(int node) { return rank_[static_cast<std::size_t>(Find(node))]; }
    bool EarlierInTree(int a, int b) const;
    int Depth(int node) const;
    void NoteDepth(int node);

    const std::vector<TStructItemData>& items_;
    int itemCount_;
    int root_;
    int placeholder_;
    bool hasPlaceholder_ = false;

    // The forest.
    std::vector<int> parent_;
    std::vector<int> childIndex_;
    std::vector<int> childCount_;
    // Depth of the nodes in the root's tree, which never move again; -1 for the others.
    std::vector<int> depth_;

    // Components: union-find with the rank and the member list kept at each representative.
    std::vector<int> set_;
    std::vector<int> setSize_;
    std::vector<int> rank_;
    std::vector<int> firstMember_, lastMember_, nextMember_;

    // Items grouped by ID. Each group holds a heap of candidates (ordered by their tree's rank, checked
    // lazily since ranks change as trees are moved) and the group's first item in the root's tree.
    std::vector<int32_t> groupIds_;
    std::vector<int> groupOfNode_;
    std::vector<Candidate> candidates_;
    std::vector<std::size_t> heapBegin_, heapEnd_;
    std::vector<int> firstInRootTree_;
    std::vector<Candidate> scratch_;
};

ParentSearch::ParentSearch(const std::vector<TStructItemData>& items)
    : items_(items),
      itemCount_(static_cast<int>(items.size())),
      root_(itemCount_),
      placeholder_(itemCount_ + 1) {
    const auto nodes = static_cast<std::size_t>(itemCount_ + 2);
    parent_.assign(nodes, kNone);
    childIndex_.assign(nodes, 0);
    childCount_.assign(nodes, 0);
    depth_.assign(nodes, -1);
    depth_[static_cast<std::size_t>(root_)] = 0;
    set_.resize(nodes);
    std::iota(set_.begin(), set_.end(), 0);
    setSize_.assign(nodes, 1);
    rank_.resize(nodes);
    std::iota(rank_.begin(), rank_.end(), 0);
    rank_[static_cast<std::size_t>(root_)] = kRootRank;
    firstMember_.resize(nodes);
    std::iota(firstMember_.begin(), firstMember_.end(), 0);
    lastMember_ = firstMember_;
    nextMember_.assign(nodes, kNone);
    groupOfNode_.assign(nodes, kNone);
    IndexIds();
}

void ParentSearch::IndexIds() {
    std::vector<int> byId(static_cast<std::size_t>(itemCount_));
    std::iota(byId.begin(), byId.end(), 0);
    auto lowerId = [this](int a, int b) {
        return items_[static_cast<std::size_t>(a)].ID < items_[static_cast<std::size_t>(b)].ID;
    };
    // Saved projects list their items with rising IDs.
    if (!std::is_sorted(byId.begin(), byId.end(), lowerId)) {
        std::stable_sort(byId.begin(), byId.end(), lowerId);
    }
    candidates_.reserve(byId.size());
    for (int item : byId) {
        const int32_t id = items_[static_cast<std::size_t>(item)].ID;
        if (groupIds_.empty() || groupIds_.back() != id) {
            groupIds_.push_back(id);
            heapBegin_.push_back(candidates_.size());
            heapEnd_.push_back(candidates_.size());
            firstInRootTree_.push_back(kNone);
        }
        groupOfNode_[static_cast<std::size_t>(item)] = static_cast<int>(groupIds_.size()) - 1;
        // Every item starts as its own tree with its file index as rank: in file order, a valid heap.
        candidates_.push_back({item, item});
        ++heapEnd_.back();
    }
}

int ParentSearch::FindGroup(int32_t id) const {
    auto found = std::lower_bound(groupIds_.begin(), groupIds_.end(), id);
    return found != groupIds_.end() && *found == id ? static_cast<int>(found - groupIds_.begin()) : kNone;
}

int ParentSearch::Find(int node) {
    auto at = [this](int n) -> int& { return set_[static_cast<std::size_t>(n)]; };
    while (at(node) != node) {
        at(node) = at(at(node));
        node = at(node);
    }
    return node;
}

// Depth within the node's tree (the top of a tree other than the root's counts as depth 0).
int ParentSearch::Depth(int node) const {
    int steps = 0;
    while (depth_[static_cast<std::size_t>(node)] < 0 && parent_[static_cast<std::size_t>(node)] != kNone) {
        node = parent_[static_cast<std::size_t>(node)];
        ++steps;
    }
    return steps + std::max(depth_[static_cast<std::size_t>(node)], 0);
}

void ParentSearch::NoteDepth(int node) {
    int known = node;
    int steps = 0;
    while (depth_[static_cast<std::size_t>(known)] < 0) {
        known = parent_[static_cast<std::size_t>(known)];
        ++steps;
    }
    for (int depth = depth_[static_cast<std::size_t>(known)] + steps; node != known; --depth) {
        depth_[static_cast<std::size_t>(node)] = depth;
        node = parent_[static_cast<std::size_t>(node)];
    }
}

// Depth-first order of two different nodes of one tree: an ancestor comes first; otherwise the branches
// below the closest common ancestor decide.
bool ParentSearch::EarlierInTree(int a, int b) const {
    auto up = [this](int n) { return parent_[static_cast<std::size_t>(n)]; };
    int depthA = Depth(a), depthB = Depth(b);
    while (depthA > depthB) {
        a = up(a);
        --depthA;
        if (a == b) {
            return false;
        }
    }
    while (depthB > depthA) {
        b = up(b);
        --depthB;
        if (a == b) {
            return true;
        }
    }
    while (up(a) != up(b)) {
        a = up(a);
        b = up(b);
    }
    return childIndex_[static_cast<std::size_t>(a)] < childIndex_[static_cast<std::size_t>(b)];
}

// The node that the search for an ID from absolute index 1 on finds first, or kNone when it finds none or
// finds the moving item itself or one of its descendants.
int ParentSearch::FirstMatch(int group, int movingItem) {
    const auto g = static_cast<std::size_t>(group);
    // The root's tree comes first in the forest.
    if (firstInRootTree_[g] != kNone) {
        return firstInRootTree_[g];
    }
    Candidate* begin = candidates_.data() + heapBegin_[g];
    Candidate* end = candidates_.data() + heapEnd_[g];
    // Bring an up-to-date entry to the top. Ranks of trees other than the root's only grow, so an outdated
    // entry sinks when it is put back. Entries in the root's tree are covered by firstInRootTree_.
    while (begin != end) {
        const int actual = RankOf(begin->Node);
        if (actual == begin->Rank) {
            break;
        }
        std::pop_heap(begin, end, LaterRank);
        --end;
        if (actual != kRootRank) {
            end->Rank = actual;
            ++end;
            std::push_heap(begin, end, LaterRank);
        }
    }
    int found = kNone;
    int foundRank = kRootRank;
    if (begin != end) {
        // Several candidates may share the lowest rank, that is one tree; its depth-first order decides.
        // The later ones stay behind the first in that tree for good and leave the heap.
        foundRank = begin->Rank;
        scratch_.clear();
        while (begin != end && begin->Rank == foundRank) {
            std::pop_heap(begin, end, LaterRank);
            --end;
            const Candidate entry = *end;
            const int actual = RankOf(entry.Node);
            if (actual == foundRank) {
                if (found == kNone || EarlierInTree(entry.Node, found)) {
                    found = entry.Node;
                }
            } else if (actual != kRootRank) {
                scratch_.push_back({actual, entry.Node});
            }
        }
        scratch_.push_back({foundRank, found});
        for (const Candidate& entry : scratch_) {
            *end = entry;
            ++end;
            std::push_heap(begin, end, LaterRank);
        }
    }
    heapEnd_[g] = static_cast<std::size_t>(end - candidates_.data());
    // The moving item's own tree has its file index as rank: a match there would be a parent cycle.
    return foundRank == movingItem ? kNone : found;
}

void ParentSearch::MoveUnder(int node, int newParent) {
    const auto n = static_cast<std::size_t>(node);
    parent_[n] = newParent;
    childIndex_[n] = childCount_[static_cast<std::size_t>(newParent)]++;

    const int moving = Find(node);
    const int target = Find(newParent);
    const int targetRank = rank_[static_cast<std::size_t>(target)];
    if (targetRank == kRootRank) {
        // Each node joins the root's tree once; note its depth there, and where it beats its ID group's
        // first entry there.
        for (int member = firstMember_[static_cast<std::size_t>(moving)]; member != kNone;
             member = nextMember_[static_cast<std::size_t>(member)]) {
            NoteDepth(member);
        }
        for (int member = firstMember_[static_cast<std::size_t>(moving)]; member != kNone;
             member = nextMember_[static_cast<std::size_t>(member)]) {
            const int group = groupOfNode_[static_cast<std::size_t>(member)];
            if (group == kNone) {
                continue;
            }
            int& first = firstInRootTree_[static_cast<std::size_t>(group)];
            if (first == kNone || EarlierInTree(member, first)) {
                first = member;
            }
        }
    }
    const bool keepTarget =
        setSize_[static_cast<std::size_t>(target)] >= setSize_[static_cast<std::size_t>(moving)];
    const int kept = keepTarget ? target : moving;
    const int joined = keepTarget ? moving : target;
    const auto k = static_cast<std::size_t>(kept);
    const auto j = static_cast<std::size_t>(joined);
    set_[j] = kept;
    setSize_[k] += setSize_[j];
    rank_[k] = targetRank;
    nextMember_[static_cast<std::size_t>(lastMember_[k])] = firstMember_[j];
    lastMember_[k] = lastMember_[j];
}

int ParentSearch::Placeholder() {
    if (!hasPlaceholder_) {
        hasPlaceholder_ = true;
        // Inserted before every other child of the root.
        MoveUnder(placeholder_, root_);
        childIndex_[static_cast<std::size_t>(placeholder_)] = -1;
        --childCount_[static_cast<std::size_t>(root_)];
    }
    return placeholder_;
}

ParentPlacement ParentSearch::Run() {
    for (int item = 0; item < itemCount_; ++item) {
        const int32_t pid = items_[static_cast<std::size_t>(item)].PID;
        int newParent = root_;
        if (pid != -1) {
            const int group = FindGroup(pid);
            const int match = group == kNone ? kNone : FirstMatch(group, item);
            newParent = match != kNone ? match : Placeholder();
        }
        MoveUnder(item, newParent);
    }
    ParentPlacement placement;
    placement.Parent.assign(parent_.begin(), parent_.begin() + itemCount_);
    placement.ChildIndex.assign(childIndex_.begin(), childIndex_.begin() + itemCount_);
    placement.HasPlaceholder = hasPlaceholder_;
    return placement;
}

}  // namespace

ParentPlacement PlaceUnderParents(const std::vector<TStructItemData>& items) {
    return ParentSearch(items).Run();
}

}  // namespace veltro
