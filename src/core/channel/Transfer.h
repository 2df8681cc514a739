#pragma once

#include "core/Error.h"
#include "core/channel/Channel.h"
#include "core/channel/FEM_ObjectBroker.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace velmora {

/// Positions of a record that hold nothing: sent as zeros, skipped on receipt.
struct Unused {
    int count = 1;
};

/// What an owner records of a member object so that the receiver can make it and find its records.
struct MemberKey {
    static constexpr int noMember = -1;

    int classTag = noMember;
    int dbTag = 0;

    auto fields() { return std::tie(classTag, dbTag); }
};

/// One sending or one receiving of an object. An object lists the fields of each record once, in
/// record order, and the same list is written or read:
///
///     int transfer(Transfer& io) override {
///         MemberKey key = io.keyOf(material);
///         if (io.vector(getDbTag(), tagField(), area, Unused{2}, key, committed) < 0)
///             return io.fail(-1, "Bar::sendSelf - failed\n", "Bar::recvSelf - failed\n");
///         return io.member(material, key);
///     }
///
/// A field is a number, a `bool`, an enumeration, `Unused`, a range of fields that already has its
/// size (`Vector`, `ID`, `Matrix`, arrays), a tuple of fields, or a struct whose `fields()` ties
/// them. A constant or a temporary number is sent and skipped on receipt. A record that cannot be
/// received leaves its fields untouched.
///
/// A received record is refused when a `bool` field holds other than 0 or 1, or a whole-number
/// field of a `Vector` record holds a fraction or a number beyond an `int`. From a datastore, each
/// record belongs to one object, so that only a damaged key leads a second one to it: a reading
/// that has asked for a record twice is refused when it ends.
class Transfer {
public:
    /// No list in a record is longer; a larger count is damage.
    static constexpr int largestCount = 1 << 27;

    Transfer(int commitTag, Channel& channel) : commitTag(commitTag), channel(channel) {}
    Transfer(int commitTag, Channel& channel, FEM_ObjectBroker& broker)
        : commitTag(commitTag), channel(channel), broker(&broker),
          received(std::make_shared<std::vector<RecordKey>>()) {}

    bool sending() const { return !broker; }
    bool receiving() const { return broker; }
    /// The same transfer for records that are kept under another commit tag; what either receives
    /// counts for both.
    Transfer at(int otherCommitTag) const;

    /// The fields as one `Vector` record.
    template <class... Fields>
    int vector(int dbTag, Fields&&... fields) {
        return record<double>(dbTag, std::forward<Fields>(fields)...);
    }
    /// The fields as one `ID` record.
    template <class... Fields>
    int id(int dbTag, Fields&&... fields) {
        return record<int>(dbTag, std::forward<Fields>(fields)...);
    }
    int matrix(int dbTag, Matrix& matrix);
    /// A message of the text's length, which an earlier record must have carried.
    int text(int dbTag, std::string& text);

    /// Gives a further record of an object a database tag of its own when it is first sent.
    int& ensureDbTag(int& dbTag);

    /// The key of a member, which gets its database tag now if it has none. Blank on receipt.
    MemberKey keyOf(MovableObject* member);
    template <class T>
    MemberKey keyOf(const std::unique_ptr<T>& member) {
        return keyOf(member.get());
    }
    template <class T>
    std::vector<MemberKey> keysOf(const std::vector<std::unique_ptr<T>>& members) {
        std::vector<MemberKey> keys;
        for (const auto& member : members)
            keys.push_back(keyOf(member));
        return keys;
    }

    /// On receipt, makes `member` an object of the key's class, keeping one that is so already.
    /// False when the broker knows no such class, or the key names none.
    template <class Pointer>
    bool recreate(Pointer& member, MemberKey key) {
        if (sending())
            return member != nullptr;
        if (!member || member->getClassTag() != key.classTag) {
            auto blank = broker->getNew<typename Pointer::element_type>(key.classTag);
            if (!blank)
                return false;
            member = std::move(blank);
        }
        member->setDbTag(key.dbTag);
        return true;
    }

    /// Sends or receives a member that must exist.
    template <class T>
    int member(std::unique_ptr<T>& member, MemberKey key) {
        return recreate(member, key) ? member->transfer(*this) : -1;
    }
    /// Sends or receives a member that may be absent.
    template <class T>
    int optionalMember(std::unique_ptr<T>& optional, MemberKey key) {
        if (key.classTag != MemberKey::noMember)
            return member(optional, key);
        optional.reset();
        return 0;
    }
    /// Sends or receives a member that several objects may hold, as copies of one material hold
    /// one time series. Its records are written and read once in a transfer and those made `at`
    /// other commit tags; on receipt, every holder of the key is given the one object received,
    /// which is made anew where `member` holds none.
    template <class T>
    int sharedMember(std::shared_ptr<T>& member, MemberKey key) {
        if (key.classTag == MemberKey::noMember) {
            if (receiving())
                member.reset();
            return 0;
        }
        std::shared_ptr<void>& known = (*sharedMembers)[{key.classTag, key.dbTag}];
        if (known) {
            if (receiving())
                member = std::static_pointer_cast<T>(known);
            return 0;
        }
        if (!recreate(member, key))
            return -1;
        known = member;
        return member->transfer(*this);
    }
    template <class T>
    int members(std::vector<std::unique_ptr<T>>& list, const std::vector<MemberKey>& keys) {
        list.resize(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (const int result = member(list[i], keys[i]); result < 0)
                return result;
        return 0;
    }

    /// On receipt, gives the lists the received size. False when that cannot be a size.
    template <class... Lists>
    bool resize(int count, Lists&... lists) const {
        if (count < 0 || count > largestCount)
            return false;
        if (receiving())
            (resizeList(lists, count), ...);
        return true;
    }

    /// False, with a message, when a record from a datastore has been received twice by this
    /// transfer and those made `at` other commit tags.
    bool receivedEachOnce() const;

    /// Reports the message of this direction and gives `code` back.
    int fail(int code, const char* sendMessage, const char* receiveMessage) const {
        return velmora::fail(code, pick(sendMessage, receiveMessage));
    }
    /// For a message that differs in a word or two: `io.pick("send", "recv")`.
    const char* pick(const char* whenSending, const char* whenReceiving) const {
        return sending() ? whenSending : whenReceiving;
    }

    const int commitTag;
    Channel& channel;
    FEM_ObjectBroker* const broker = nullptr; ///< none while sending

private:
    enum class RecordKind { Vector, ID, Matrix };
    /// Commit tag and database tag, then kind and size, as a datastore keys a record.
    using RecordKey = std::pair<std::uint64_t, std::uint64_t>;

    Transfer(const Transfer& other, int otherCommitTag)
        : commitTag(otherCommitTag), channel(other.channel), broker(other.broker),
          received(other.received), sharedMembers(other.sharedMembers) {}

    /// Calls `visit` with each number of a field, const where it cannot be received into.
    template <class Field, class Visit>
    static void forEachNumber(Field&& field, Visit& visit) {
        using Plain = std::remove_cvref_t<Field>;
        if constexpr (std::is_arithmetic_v<Plain> || std::is_enum_v<Plain>) {
            visit(field);
        } else if constexpr (std::is_same_v<Plain, Unused>) {
            for (int i = 0; i < field.count; ++i)
                forEachNumber(0, visit);
        } else if constexpr (requires { field.fields(); }) {
            forEachNumber(field.fields(), visit);
        } else if constexpr (requires { std::begin(field); }) {
            for (auto&& entry : field)
                forEachNumber(entry, visit);
        } else {
            std::apply([&](auto&&... parts) { (forEachNumber(parts, visit), ...); }, field);
        }
    }

    template <class Entry, class... Fields>
    int record(int dbTag, Fields&&... fields) {
        std::vector<Entry> entries;
        auto pack = [&](const auto& number) { entries.push_back(static_cast<Entry>(number)); };
        (forEachNumber(fields, pack), ...);
        if (const int result = exchange(dbTag, entries); result < 0 || sending())
            return result;
        bool sound = true;
        auto check = [&sound, next = entries.data()]<class Number>(Number&) mutable {
            const Entry entry = *next++;
            if constexpr (!std::is_const_v<Number>)
                sound = sound && holds<Number>(entry);
        };
        (forEachNumber(fields, check), ...);
        if (!sound)
            return damaged(dbTag);
        auto unpack = [next = entries.data()]<class Number>(Number& number) mutable {
            const Entry entry = *next++;
            if constexpr (std::is_floating_point_v<Number> && !std::is_const_v<Number>)
                number = static_cast<Number>(entry);
            else if constexpr (!std::is_const_v<Number>)
                number = static_cast<Number>(toWhole(entry));
        };
        (forEachNumber(fields, unpack), ...);
        return 0;
    }

    template <class List>
    static void resizeList(List& list, int count) {
        if (count > 0)
            list.resize(count);
        else
            list = List();
    }

    /// Whether a received entry can be the field's value.
    template <class Number, class Entry>
    static bool holds(Entry entry) {
        if constexpr (std::is_same_v<Number, bool>)
            return entry == 0 || entry == 1;
        else if constexpr (std::is_floating_point_v<Entry> && !std::is_floating_point_v<Number>)
            return isWhole(entry);
        else
            return true;
    }
    static bool isWhole(double entry);
    int damaged(int dbTag) const;

    void noteReceipt(RecordKind kind, int size, int dbTag);
    int exchange(int dbTag, std::vector<double>& entries);
    int exchange(int dbTag, std::vector<int>& entries);
    /// A received entry as an integer; -1 for one that no `int` holds.
    static int toWhole(double entry);

    /// The records received from a datastore so far; none while sending.
    std::shared_ptr<std::vector<RecordKey>> received;
    /// The members that several objects hold, by class and database tag, once transferred.
    using SharedMembers = std::map<std::pair<int, int>, std::shared_ptr<void>>;
    std::shared_ptr<SharedMembers> sharedMembers = std::make_shared<SharedMembers>();
};

} // namespace velmora
