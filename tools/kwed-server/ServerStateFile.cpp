/*
 * Turns a GameServerModel into bytes and back, reads such bytes from disk, and clears away the
 * temporary files of dead processes. encode builds the body first and then puts a header with its
 * length and checksum in front. load reads the file into memory and hands it to decode, which
 * checks the header, parses the body through decodePlayer and decodeMatch, runs consistent over
 * the result and moves it to the caller last. The writing and reading helpers come in pairs that
 * must keep the same field order.
 */
#include "tools/kwed-server/ServerStateFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>

namespace server_state {

namespace {

// Magic, version, body length and checksum: 8 + 4 + 4 + 4 = 20 bytes. decode finds the body at
// this offset, so it must follow the header that encode writes.
constexpr size_t kHeaderBytes = sizeof kMagic + 4 + 4 + 4;
// The least bytes each record can take, to bound counts before anything is reserved.
constexpr size_t kMinPlayerBytes = 4 + 4 + 5 * 4 + 8 + 4 + 4;
constexpr size_t kMatchFixedBytes = 9 * 4 + 2;
// The flag, the head and the two list counts are written for an absent run too, so both sides of a
// match take at least this much.
constexpr size_t kMinRunBytes = 1 + net::kRunHeadSize + 4 + 4;
constexpr size_t kMinMatchBytes = kMatchFixedBytes + 2 * kMinRunBytes;

uint32_t crcOf(const uint8_t* data, size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes the length as uInt; feed it in pieces.
    while (size > 0) {
        uInt n = static_cast<uInt>(std::min<size_t>(size, 1u << 30));
        crc = crc32(crc, data, n);
        data += n;
        size -= n;
    }
    return static_cast<uint32_t>(crc);
}

// Low half first, and through unsigned so that the shift is well defined for negative numbers: -2
// goes out as FFFFFFFE, then FFFFFFFF.
void putI64(net::WireWriter& w, int64_t v) {
    uint64_t u = static_cast<uint64_t>(v);
    w.putU32(static_cast<uint32_t>(u));
    w.putU32(static_cast<uint32_t>(u >> 32));
}

bool getI64(net::WireReader& r, int64_t& v) {
    uint32_t lo = 0, hi = 0;
    if (!r.getU32(lo) || !r.getU32(hi)) return false;
    v = static_cast<int64_t>((static_cast<uint64_t>(hi) << 32) | lo);
    return true;
}

template <class T>
void putList(net::WireWriter& w, const std::vector<T>& list) {
    w.putU32(static_cast<uint32_t>(list.size()));
    net::encodeList(w, list);
}

// A counted list of whole records; false when the count does not fit in what is left.
template <class T>
bool getList(net::WireReader& r, std::vector<T>& out) {
    uint32_t n = 0;
    // Dividing what is left, rather than multiplying the count, cannot overflow. With 20 bytes
    // left and 8-byte records, 20 / 8 = 2, so a count of 3 is refused before resize sets memory
    // aside.
    if (!r.getU32(n) || n > r.remaining() / net::wireSize<T>()) return false;
    out.resize(n);
    for (T& item : out)
        if (!net::decode(r, item)) return false;
    return true;
}

void encodeRun(net::WireWriter& w, const GameServerModel::RecordedRun& run) {
    w.putU8(run.present ? 1 : 0);
    net::encode(w, run.head);
    putList(w, run.mapInfos);
    putList(w, run.stateNodes);
}

// Flags other than 0 and 1 are refused. The head and the lists are read whatever the flag says,
// because encodeRun writes them in both cases.
bool decodeRun(net::WireReader& r, GameServerModel::RecordedRun& run) {
    uint8_t present = 0;
    if (!r.getU8(present) || present > 1) return false;
    run.present = present == 1;
    return net::decode(r, run.head) && getList(r, run.mapInfos) && getList(r, run.stateNodes);
}

struct Reader {
    net::WireReader r;
    std::string error;
    bool fail(const std::string& why) {
        // The reader counts from the start of the body, so the header is added to give an offset
        // in the file: body position 12 is reported as byte 32. A later failure does not replace
        // the first.
        if (error.empty()) error = why + " (at byte " + std::to_string(kHeaderBytes + r.position()) + ")";
        return false;
    }
};

bool decodePlayer(Reader& in, GameServerModel::Player& p) {
    net::WireReader& r = in.r;
    uint32_t nameLength = 0;
    if (!r.getI32(p.id) || !r.getU32(nameLength)) return in.fail("player cut short");
    if (nameLength > ONLINE_NAME_SIZE) return in.fail("player name longer than 32 bytes");
    p.name.resize(nameLength);
    if (!r.getBytes(p.name.data(), nameLength)) return in.fail("player name cut short");
    if (!r.getI32(p.level) || !r.getI32(p.role) || !r.getI32(p.weaponId) || !r.getI32(p.headGearId) ||
        !r.getI32(p.bestScore) || !getI64(r, p.totalScore))
        return in.fail("player cut short");
    uint32_t friends = 0;
    if (!r.getU32(friends) || friends > r.remaining() / 4) return in.fail("friend count beyond the file");
    p.friends.resize(friends);
    for (int32_t& f : p.friends)
        if (!r.getI32(f)) return in.fail("friend list cut short");
    if (!getList(r, p.mails)) return in.fail("mail list beyond the file");
    return true;
}

bool decodeMatch(Reader& in, GameServerModel::Match& m) {
    net::WireReader& r = in.r;
    // The scores run side0Score1, side1Score1, side1Score2, side0Score2, as encode writes them.
    // Swapping two here would still parse and would mix up the results.
    if (!r.getI32(m.side[0]) || !r.getI32(m.side[1]) || !r.getI32(m.state) || !r.getI32(m.deadline) ||
        !r.getI32(m.result) || !r.getI32(m.side0Score1) || !r.getI32(m.side1Score1) || !r.getI32(m.side1Score2) ||
        !r.getI32(m.side0Score2) || !r.getU8(m.boxOpened[0]) || !r.getU8(m.boxOpened[1]))
        return in.fail("match cut short");
    // These checks lean on the order of the enumerators: a state added outside MS_SIDE0_NEW to
    // MS_SIDE0_REPLAY would be refused here and in ServerStore::load.
    if (m.state < MS_SIDE0_NEW || m.state > MS_SIDE0_REPLAY) return in.fail("match state out of range");
    if (m.result < MR_OPEN || m.result > MR_SIDE1_WON) return in.fail("match result out of range");
    if (m.boxOpened[0] > 1 || m.boxOpened[1] > 1) return in.fail("box flag out of range");
    for (auto& run : m.runs)
        if (!decodeRun(r, run)) return in.fail("recorded run broken");
    return true;
}

// The ids must hang together: unique players below nextId, friends and match sides that exist.
bool consistent(const GameServerModel& m, std::string& error) {
    if (m.nextId < GameServerModel::kFirstPlayerId) return (error = "next player id out of range"), false;
    for (const auto& [id, p] : m.players) {
        // nextId has to lie above every id in use: with nextId 12, player 11 passes and player 12
        // is refused.
        if (id <= 0 || id >= m.nextId) return (error = "player id " + std::to_string(id) + " out of range"), false;
        std::set<int32_t> seen;
        for (int32_t f : p.friends)
            if (f == id || !m.players.count(f) || !seen.insert(f).second)
                return (error = "friend list of player " + std::to_string(id) + " names a wrong id"), false;
    }
    for (const auto& match : m.matches)
        if (match.side[0] == match.side[1] || !m.players.count(match.side[0]) || !m.players.count(match.side[1]))
            return (error = "a match names a wrong player"), false;
    return true;
}

}  // namespace

// Key hashes and match row ids have no field in this format, so encode followed by decode does not
// carry them over.
std::vector<uint8_t> encode(const GameServerModel& model) {
    std::vector<uint8_t> body;
    net::WireWriter w(body);
    w.putI32(model.nextId);
    w.putU32(static_cast<uint32_t>(model.players.size()));
    for (const auto& [id, p] : model.players) {
        w.putI32(id);
        // Cut to the limit decodePlayer enforces, as a longer name would make the whole file
        // unreadable. The length written is that of the cut name.
        std::string name = net::cutUtf8(p.name, ONLINE_NAME_SIZE);
        w.putU32(static_cast<uint32_t>(name.size()));
        w.putBytes(name.data(), name.size());
        w.putI32(p.level);
        w.putI32(p.role);
        w.putI32(p.weaponId);
        w.putI32(p.headGearId);
        w.putI32(p.bestScore);
        putI64(w, p.totalScore);
        w.putU32(static_cast<uint32_t>(p.friends.size()));
        for (int32_t f : p.friends) w.putI32(f);
        putList(w, p.mails);
    }
    w.putU32(static_cast<uint32_t>(model.matches.size()));
    for (const auto& m : model.matches) {
        for (int32_t v : {m.side[0], m.side[1], m.state, m.deadline, m.result, m.side0Score1, m.side1Score1,
                          m.side1Score2, m.side0Score2})
            w.putI32(v);
        w.putU8(m.boxOpened[0]);
        w.putU8(m.boxOpened[1]);
        for (const auto& run : m.runs) encodeRun(w, run);
    }

    std::vector<uint8_t> out;
    net::WireWriter h(out);
    h.putBytes(kMagic, sizeof kMagic);
    h.putU32(kVersion);
    h.putU32(static_cast<uint32_t>(body.size()));
    h.putU32(crcOf(body.data(), body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

bool decode(const std::vector<uint8_t>& bytes, GameServerModel& out, std::string& error) {
    net::WireReader head(bytes);
    char magic[sizeof kMagic];
    uint32_t version = 0, length = 0, crc = 0;
    if (!head.getBytes(magic, sizeof magic) || !head.getU32(version) || !head.getU32(length) || !head.getU32(crc)) {
        error = "shorter than a state header";
        return false;
    }
    // Magic and version are judged before length and checksum, so a foreign file or another
    // version is reported as such and not as damage.
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
        error = "not a kwed-server state file";
        return false;
    }
    if (version != kVersion) {
        error = "state version " + std::to_string(version) + " not understood";
        return false;
    }
    // Must hold before the checksum is taken, because crcOf reads length bytes from the body
    // without a bound of its own.
    if (length != head.remaining()) {
        error =
            "body of " + std::to_string(head.remaining()) + " bytes where the header says " + std::to_string(length);
        return false;
    }
    const uint8_t* body = bytes.data() + kHeaderBytes;
    if (crcOf(body, length) != crc) {
        error = "checksum does not match";
        return false;
    }

    Reader in{net::WireReader(body, length), {}};
    GameServerModel model;
    uint32_t players = 0;
    if (!in.r.getI32(model.nextId) || !in.r.getU32(players)) return (error = "body cut short"), false;
    if (players > in.r.remaining() / kMinPlayerBytes) return (error = "player count beyond the file"), false;
    for (uint32_t i = 0; i < players; ++i) {
        GameServerModel::Player p;
        if (!decodePlayer(in, p)) return (error = in.error), false;
        if (!model.players.emplace(p.id, std::move(p)).second) return (error = "a player id appears twice"), false;
    }
    uint32_t matches = 0;
    if (!in.r.getU32(matches)) return (error = "match count missing"), false;
    if (matches > in.r.remaining() / kMinMatchBytes) return (error = "match count beyond the file"), false;
    model.matches.resize(matches);
    for (auto& m : model.matches)
        if (!decodeMatch(in, m)) return (error = in.error), false;
    // The body has to be used up exactly. Bytes left over mean that counts and contents disagree,
    // even though the checksum matched.
    if (in.r.remaining() != 0) return (error = "bytes after the last match"), false;
    if (!consistent(model, error)) return false;
    out = std::move(model);
    return true;
}

bool load(const std::string& path, GameServerModel& out, bool& existed, std::string& error) {
    existed = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            out = GameServerModel();
            return true;
        }
        error = std::strerror(errno);
        return false;
    }
    existed = true;
    struct stat st {};
    // The open descriptor is examined, not the path, so the checks apply to the very file that is
    // read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "not a regular file";
        return false;
    }
    if (static_cast<uint64_t>(st.st_size) > kMaxFileBytes) {
        ::close(fd);
        error = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return false;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got != bytes.size()) {
        error = "could not be read whole";
        return false;
    }
    return decode(bytes, out, error);
}

namespace {

constexpr char kTemporaryMark[] = ".tmp.";

// The pid that ends a temporary name: digits only, no leading zero, within a pid's range; 0 for
// anything else.
pid_t pidOf(const std::string& digits) {
    // Ten digits are enough for a 32-bit pid and keep stoull from overflowing, which would throw.
    // With such a pid_t, 2147483648 passes this test and is turned down by the limit below.
    if (digits.empty() || digits.size() > 10 || digits[0] == '0' ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const unsigned long long v = std::stoull(digits);
    return v <= static_cast<unsigned long long>(std::numeric_limits<pid_t>::max()) ? static_cast<pid_t>(v) : 0;
}

// Signal 0 sends nothing and just tests for the process. A failure with EPERM means that it exists
// under another user, so ESRCH alone counts as gone. The pid must be positive, as kill takes 0 and
// negative numbers for groups of processes.
bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::string temporaryName(const std::string& path, pid_t pid) { return path + kTemporaryMark + std::to_string(pid); }

std::vector<std::string> removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::vector<std::string> removed;
    if (target.filename().empty()) return removed;
    const std::string prefix = target.filename().string() + kTemporaryMark;
    std::error_code ec;
    // A directory that cannot be opened or read further ends the loop through ec, without an
    // exception; what was removed so far is still returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // Whatever follows the mark must be a pid and nothing more: for state.db,
        // state.db.tmp.4711 is considered and state.db.tmp.4711-wal is kept.
        const pid_t pid = pidOf(name.substr(prefix.size()));
        if (pid <= 0 || pid == ::getpid() || !processGone(pid)) continue;
        std::error_code statError;
        // symlink_status does not follow links, so a link to a regular file is not taken for one.
        if (!fs::is_regular_file(it->symlink_status(statError)) || statError) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) removed.push_back(it->path().string());
    }
    return removed;
}

}  // namespace server_state
