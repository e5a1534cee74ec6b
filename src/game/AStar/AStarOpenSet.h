// The cells that a search has reached but not yet left. Each holds a numbered slot, the one freed last being taken
// first, and the best cell is that with the lowest F, then the lowest H, then the lowest slot.
#pragma once

#include <cstdint>
#include <queue>
#include <vector>

#include "game/AStar/AStarNode.h"

class AStarOpenSet {
public:
    void Add(AStarNode& node) {
        if (freeSlots.empty()) {
            node.openSlot = static_cast<int>(slots.size());
            slots.push_back(&node);
        } else {
            node.openSlot = freeSlots.back();
            freeSlots.pop_back();
            slots[node.openSlot] = &node;
        }
        Rank(node);
    }

    // After a member's cost fell. Its older rank stays in the heap, and is passed over when it comes up.
    void Rank(const AStarNode& node) { ranks.push(RankOf(node)); }

    // Null when the set is empty.
    AStarNode* TakeBest() {
        while (!ranks.empty()) {
            const std::uint64_t rank = ranks.top();
            ranks.pop();
            AStarNode* node = slots[rank & slotMask];
            if (!node || RankOf(*node) != rank) continue;
            slots[node->openSlot] = nullptr;
            freeSlots.push_back(node->openSlot);
            return node;
        }
        return nullptr;
    }

private:
    // F, H and the slot in one number. That leaves room for a million cells.
    static constexpr int bits = 20;
    static constexpr std::uint64_t slotMask = (1 << bits) - 1;
    static std::uint64_t RankOf(const AStarNode& node) {
        return (static_cast<std::uint64_t>(node.FCost()) << bits | node.HCost) << bits | node.openSlot;
    }

    std::vector<AStarNode*> slots;
    std::vector<int> freeSlots;
    std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> ranks;
};
