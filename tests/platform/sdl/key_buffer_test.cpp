/*
 * Checks that the key buffer gives keys back in the order they came, refuses one more when full,
 * and returns an empty text when it has none.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/key_buffer.h"

namespace {

TEST(KeyBuffer, HoldsFifteenKeysInOrder) {
    KeyBuffer buffer;
    for (int i = 0; i < KeyBufferSize; ++i) EXPECT_TRUE(PutKey(buffer, std::string(1, char('a' + i))));
    EXPECT_FALSE(PutKey(buffer, "z"));
    EXPECT_EQ(TakeKey(buffer), "a");
    // One key taken makes room for exactly one; this one begins with a null byte, which must
    // survive.
    EXPECT_TRUE(PutKey(buffer, std::string{'\0', char(72)}));
    for (int i = 1; i < KeyBufferSize; ++i) EXPECT_EQ(TakeKey(buffer), std::string(1, char('a' + i)));
    EXPECT_EQ(TakeKey(buffer), (std::string{'\0', char(72)}));
    EXPECT_EQ(TakeKey(buffer), "");
}

}  // namespace
