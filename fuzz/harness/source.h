// Where the harness draws its choices from: the bytes of a fuzz input, or a seeded generator
// (the stress test). Both hand out bytes; everything else is built on them, so that one input
// always means the same sequence of operations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace quorvel::fuzz {

class Source {
public:
    virtual ~Source() = default;
    // The next byte; 0 once the input is used up.
    virtual uint8_t byte() = 0;
    virtual bool exhausted() const = 0;

    // Each byte is drawn in its own statement: the order of operands is unspecified.
    uint16_t u16() {
        const unsigned lo = byte();
        const unsigned hi = byte();
        return static_cast<uint16_t>(lo | (hi << 8));
    }
    uint32_t u32() {
        const uint32_t lo = u16();
        const uint32_t hi = u16();
        return lo | (hi << 16);
    }
    int16_t i16() { return static_cast<int16_t>(u16()); }
    bool coin() { return (byte() & 1) != 0; }
    // A number in 0 .. n - 1 (n from 1 to 65536).
    uint32_t below(uint32_t n) { return n <= 256 ? byte() % n : u16() % n; }
    float f32() {
        uint32_t bits = u32();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    double f64() {
        const uint64_t lo = u32();
        const uint64_t hi = u32();
        const uint64_t bits = lo | (hi << 32);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    // Up to `max` bytes of raw text.
    std::string text(size_t max) {
        size_t n = max <= 255 ? below(static_cast<uint32_t>(max + 1)) : u16() % (max + 1);
        std::string s;
        s.reserve(n);
        for (size_t i = 0; i < n && !exhausted(); ++i)
            s += static_cast<char>(byte());
        return s;
    }
};

class BytesSource final : public Source {
public:
    BytesSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t byte() override { return pos_ < size_ ? data_[pos_++] : 0; }
    bool exhausted() const override { return pos_ >= size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

class RandomSource final : public Source {
public:
    explicit RandomSource(uint32_t seed) : gen_(seed) {}
    uint8_t byte() override { return static_cast<uint8_t>(gen_() >> 24); }
    bool exhausted() const override { return false; }

private:
    std::mt19937 gen_;
};

} // namespace quorvel::fuzz
