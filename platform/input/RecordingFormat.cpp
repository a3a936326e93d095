/*
 * Turns input frames into bytes and back. Writer and Reader handle the single values, and the axis
 * and button helpers build lists from them, each list led by a 16-bit count. decodeFrame must read
 * the fields in exactly the order encodeFrame writes them, since nothing in the bytes names a
 * field. The caller strips the mark and the length before decoding, and feeds the bytes to
 * Checksum itself. Bad input is reported as text rather than thrown.
 */
#include "platform/input/RecordingFormat.h"

#include <bit>
#include <cmath>
#include <limits>
#include <zlib.h>

namespace ah::recording {

namespace {

// Names longer than this are not names a game reads; a file holding one is damaged.
constexpr std::size_t kMaxNameLength = 255;

class Writer {
public:
    void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void u16(std::uint16_t v) { bytes(v, 2); }
    void u32(std::uint32_t v) { bytes(v, 4); }
    void u64(std::uint64_t v) { bytes(v, 8); }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void f32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }
    void name(const std::string& s) {
        // The length has to fit in the one byte before the text, so a longer name is cut to its
        // first 255 bytes.
        const std::size_t n = std::min(s.size(), kMaxNameLength);
        u8(static_cast<std::uint8_t>(n));
        out_.append(s, 0, n);
    }
    void count(std::size_t n) { u16(static_cast<std::uint16_t>(std::min<std::size_t>(n, 0xFFFF))); }
    std::string& text() { return out_; }

private:
    // Lowest byte first, whatever the machine's own order: 0x0102 written as two bytes comes out
    // as 02 01.
    void bytes(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) {
            out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    }
    std::string out_;
};

// Walks through a view without owning it, so the bytes must outlive the reader. A failure sticks:
// once a value does not fit, ok() stays false, and callers may read on and check later.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    bool ok() const { return ok_; }
    bool atEnd() const { return at_ == in_.size(); }
    std::uint64_t bytes(int n) {
        // at_ never passes the end, so the subtraction cannot wrap. On a short read the position
        // jumps to the end, which makes the reads after it fail too instead of picking up stray
        // bytes: with 3 bytes left, a 4-byte read gives 0 and leaves nothing for a 1-byte read.
        if (in_.size() - at_ < static_cast<std::size_t>(n)) {
            ok_ = false;
            at_ = in_.size();
            return 0;
        }
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i) {
            // The step through unsigned char matters: a plain char of 0xFF may be negative, and
            // widening it would set all the higher bits.
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in_[at_ + i])) << (8 * i);
        }
        at_ += static_cast<std::size_t>(n);
        return v;
    }
    std::uint8_t u8() { return static_cast<std::uint8_t>(bytes(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(bytes(2)); }
    std::int32_t i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes(4))); }
    float f32() { return std::bit_cast<float>(static_cast<std::uint32_t>(bytes(4))); }
    std::string name() {
        const std::size_t n = u8();
        if (!ok_ || in_.size() - at_ < n) {
            ok_ = false;
            return {};
        }
        std::string s(in_.substr(at_, n));
        at_ += n;
        return s;
    }

private:
    std::string_view in_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

constexpr std::uint8_t kHeld = 1;
constexpr std::uint8_t kDown = 2;
constexpr std::uint8_t kUp = 4;

// Packs the three states into one byte: held and gone down in this frame gives 1 + 2 = 3. Pointers
// use the same bits for down, pressed and released.
std::uint8_t flags(const ButtonState& b) {
    return static_cast<std::uint8_t>((b.held ? kHeld : 0) | (b.down ? kDown : 0) |
                                     (b.up ? kUp : 0));
}

void writeAxes(Writer& w, const AxisValues& axes) {
    w.count(axes.size());
    for (const auto& [name, value] : axes) {
        w.name(name);
        w.f32(value);
    }
}

void writeButtons(Writer& w, const ButtonStates& buttons) {
    w.count(buttons.size());
    for (const auto& [name, state] : buttons) {
        w.name(name);
        w.u8(flags(state));
    }
}

// Returns an error only for a value that is present but wrong. Running out of bytes ends the loop
// and returns an empty text, so the caller must look at r.ok() as well.
std::string readAxes(Reader& r, AxisValues& out) {
    const int n = r.u16();
    for (int i = 0; i < n && r.ok(); ++i) {
        std::string name = r.name();
        const float value = r.f32();
        if (r.ok() && !std::isfinite(value)) {
            return "an axis value is not a number";
        }
        out[std::move(name)] = value;
    }
    return {};
}

std::string readButtons(Reader& r, ButtonStates& out) {
    const int n = r.u16();
    for (int i = 0; i < n && r.ok(); ++i) {
        std::string name = r.name();
        const std::uint8_t f = r.u8();
        // A bit outside the three known ones means that the byte was not written by flags: 3
        // passes, while 8 is refused.
        if (r.ok() && (f & ~(kHeld | kDown | kUp)) != 0) {
            return "a button holds unknown flags";
        }
        out[std::move(name)] = ButtonState{(f & kHeld) != 0, (f & kDown) != 0, (f & kUp) != 0};
    }
    return {};
}

} // namespace

std::string encodeHeader(std::uint64_t seed) {
    Writer w;
    w.text().append(kMagic);
    w.u32(kVersion);
    w.u64(seed);
    return std::move(w.text());
}

std::string encodeFrame(const InputFrame& frame) {
    // The values are built in a buffer of their own because their length goes in front of them. A
    // frame with nothing in it takes 4 bytes of time and five 2-byte counts, so 14 bytes, or 19
    // with the mark and the length.
    Writer body;
    body.f32(frame.frameTime);
    writeAxes(body, frame.axes);
    writeButtons(body, frame.buttons);
    writeButtons(body, frame.keys);
    body.count(frame.pointers.size());
    for (const Pointer& p : frame.pointers) {
        body.i32(p.id);
        body.f32(p.position.x);
        body.f32(p.position.y);
        body.f32(p.delta.x);
        body.f32(p.delta.y);
        body.u8(flags(ButtonState{p.down, p.pressed, p.released}));
    }
    writeAxes(body, frame.touchAxes);

    Writer w;
    w.u8(static_cast<std::uint8_t>(kFrameMark));
    w.u32(static_cast<std::uint32_t>(body.text().size()));
    w.text() += body.text();
    return std::move(w.text());
}

void Checksum::add(std::string_view bytes) {
    // zlib takes lengths in uInt: long inputs go in pieces.
    constexpr std::size_t kPiece = 1u << 30;
    for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
        const std::size_t n = std::min(kPiece, bytes.size() - at);
        // zlib carries on from the value passed in, so adding bytes in several calls gives the
        // same sum as adding them at once. Empty input leaves the value as it was.
        value_ = static_cast<std::uint32_t>(
            crc32(value_, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(n)));
    }
}

std::string encodeEnd(std::uint32_t frameCount, std::uint32_t checksum) {
    Writer w;
    w.u8(static_cast<std::uint8_t>(kEndMark));
    w.u32(frameCount);
    w.u32(checksum);
    return std::move(w.text());
}

std::string decodeFrame(std::string_view bytes, InputFrame& out) {
    // Starting from a fresh frame keeps the last one's values from leaking in. After an error, out
    // may hold the part that was read before it.
    out = InputFrame{};
    Reader r(bytes);
    out.frameTime = r.f32();
    if (r.ok() && (!std::isfinite(out.frameTime) || out.frameTime < 0.0f)) {
        return "its frame time is not a time";
    }
    if (std::string e = readAxes(r, out.axes); !e.empty()) {
        return e;
    }
    if (std::string e = readButtons(r, out.buttons); !e.empty()) {
        return e;
    }
    if (std::string e = readButtons(r, out.keys); !e.empty()) {
        return e;
    }
    const int pointers = r.u16();
    for (int i = 0; i < pointers && r.ok(); ++i) {
        Pointer p;
        p.id = r.i32();
        // Values in braces are evaluated from left to right, so x is read before y. Plain function
        // arguments would not promise that order.
        p.position = {r.f32(), r.f32()};
        p.delta = {r.f32(), r.f32()};
        const std::uint8_t f = r.u8();
        if (!r.ok()) {
            break;
        }
        // One test covers four numbers, because an infinity or a NaN survives the addition, and
        // opposite infinities add up to a NaN.
        if (!std::isfinite(p.position.x + p.position.y + p.delta.x + p.delta.y)) {
            return "a pointer's position is not a number";
        }
        if ((f & ~(kHeld | kDown | kUp)) != 0) {
            return "a pointer holds unknown flags";
        }
        p.down = (f & kHeld) != 0;
        p.pressed = (f & kDown) != 0;
        p.released = (f & kUp) != 0;
        out.pointers.push_back(p);
    }
    if (std::string e = readAxes(r, out.touchAxes); !e.empty()) {
        return e;
    }
    // Short input from any of the lists above surfaces here.
    if (!r.ok()) {
        return "its values end before the frame does";
    }
    if (!r.atEnd()) {
        return "it holds more bytes than its values";
    }
    return {};
}

} // namespace ah::recording
