#pragma once

#include "core/Error.h"
#include "core/channel/Transfer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {

/// No state of the law kept with the sensitivities.
struct NoStart {};

/// The record of a law that keeps no history: the derivative of its committed stress, which its
/// unconditional stress sensitivity answers once the parameter is no longer active.
struct CommittedStressSensitivity {
    double stress = 0;
};

/// The committed sensitivities of a law's history variables, one `Record` for each gradient.
/// They belong to the analysis that computed them, so a copy of the law starts without any; a
/// restored law holds those it was saved with, so that its gradients go on from there.
///
/// `Record` is a struct of doubles only, as the record that keeps it holds their values in order.
/// With a `Start`, the law's state, the history also keeps the state that each gradient's
/// sensitivities belong to, from which the next gradient of it starts: the committed state while
/// gradients are computed at each step, an earlier one where they are computed after the commit.
template <class Record, class Start = NoStart>
class SensitivityHistory {
    static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) % sizeof(double) == 0);

public:
    /// What the owner's record holds of the history, after its own fields: the database tag of
    /// the history's record, and the number of gradients that it holds.
    struct Key {
        int dbTag = 0;
        int count = 0;

        auto fields() { return std::tie(dbTag, count); }
    };

    SensitivityHistory() = default;
    SensitivityHistory(const SensitivityHistory&) {}
    SensitivityHistory& operator=(const SensitivityHistory&) = delete;

    /// All zero for a gradient that has never been stored. Valid until the next `store`.
    const Record& operator[](int gradIndex) const {
        static const Record none{};
        const Entry* entry = find(gradIndex);
        return entry ? entry->record : none;
    }

    /// Ignores an index outside the `numGradients` gradients.
    void store(int gradIndex, int numGradients, const Record& record) {
        if (numGradients > static_cast<int>(entries.size()))
            entries.resize(static_cast<std::size_t>(numGradients));
        if (Entry* entry = find(gradIndex))
            entry->record = record;
        stored = gradIndex;
    }

    /// Whether no gradient has been stored yet.
    bool empty() const { return entries.empty(); }

    /// Forgets every gradient.
    void clear() {
        entries.clear();
        forget();
    }

    void zero() {
        for (Entry& entry : entries)
            entry = Entry{};
        forget();
    }

    /// The state that the sensitivities of `gradIndex` belong to. One never stored starts where the
    /// last stored one started; none, where nothing has been stored since the sensitivities were
    /// zero, starts at the state of a law that has not moved since.
    const Start* startOf(int gradIndex) const requires(!std::is_same_v<Start, NoStart>) {
        if (const Entry* entry = find(gradIndex); entry && entry->reached)
            return &entry->start;
        return latest ? &*latest : nullptr;
    }

    /// Notes that the sensitivities of `gradIndex`, if they were the last stored, belong to
    /// `state` now, having started from `start`.
    void reach(int gradIndex, const Start& start,
               const Start& state) requires(!std::is_same_v<Start, NoStart>) {
        Entry* entry = stored == gradIndex ? find(gradIndex) : nullptr;
        if (!entry)
            return;
        stored = -1;
        latest = start;
        entry->start = state;
        entry->reached = true;
    }

    /// Every gradient, stored or not, starts from `state`: that of a law received or copied with
    /// its state.
    void startAt(const Start& state) requires(!std::is_same_v<Start, NoStart>) {
        forget();
        latest = state;
    }

    /// The key for the owner's record, which the sending fills in; the history's record gets its
    /// database tag when it is first sent.
    Key& key(Transfer& io) {
        if (io.sending()) {
            recordKey.count = static_cast<int>(entries.size());
            if (recordKey.count > 0)
                io.ensureDbTag(recordKey.dbTag);
        }
        return recordKey;
    }

    /// Sends or receives the history's own record, once the owner's record has carried the key.
    /// A history without gradients has none.
    int transfer(Transfer& io, const char* owner) {
        constexpr int perRecord = static_cast<int>(sizeof(Record) / sizeof(double));
        const Key received = recordKey;
        if (received.count < 0 || received.count > Transfer::largestCount / perRecord ||
            (received.count > 0 && received.dbTag <= 0))
            return fail(-1, owner, "::recvSelf() - the record of its gradients is damaged\n");
        using Values = std::array<double, perRecord>;
        std::vector<Values> values(static_cast<std::size_t>(received.count));
        if (io.sending())
            std::ranges::transform(entries, values.begin(), [](const Entry& entry) {
                return std::bit_cast<Values>(entry.record);
            });
        if (io.vector(received.dbTag, values) < 0)
            return fail(
                -1, owner,
                io.pick("::sendSelf() - failed to send", "::recvSelf() - failed to receive"),
                " its gradients\n");
        if (io.receiving()) {
            entries.assign(values.size(), Entry{});
            for (std::size_t i = 0; i < values.size(); ++i)
                entries[i].record = std::bit_cast<Record>(values[i]);
        }
        return 0;
    }

private:
    /// A gradient's sensitivities, and whether they have reached the state `start`.
    struct Entry {
        Record record{};
        [[no_unique_address]] Start start{};
        bool reached = false;
    };

    /// The entry of a gradient; none outside the gradients stored.
    const Entry* find(int gradIndex) const {
        // A negative index wraps past every size.
        const auto index = static_cast<std::size_t>(gradIndex);
        return index < entries.size() ? entries.data() + index : nullptr;
    }
    Entry* find(int gradIndex) { return const_cast<Entry*>(std::as_const(*this).find(gradIndex)); }

    void forget() {
        for (Entry& entry : entries)
            entry.reached = false;
        latest.reset();
        stored = -1;
    }

    std::vector<Entry> entries;
    /// Not copied: a copy's history, once it has one, is sent under a key of its own.
    Key recordKey;
    std::optional<Start> latest;
    int stored = -1;
};

} // namespace velmora
