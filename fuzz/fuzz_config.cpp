// The configuration lookups on a random file and key, against a model that
// cuts the file into the chunks fgets reads and applies the value rules to
// the first chunk that begins with "key=".
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "fuzz/fuzz_input.h"
#include "padkit/EasyFiles.h"
#include "padkit/capacity.h"

namespace {

// The chunk that starts at `from`: up to `most` bytes, a line feed included.
std::string Chunk(const std::string &file, size_t from, size_t most) {
    size_t end = from;
    while (end < file.size() && end - from < most) {
        if (file[end++] == '\n') break;
    }
    return file.substr(from, end - from);
}

// The value text of the first matching chunk (as a C text: up to its first
// NUL), or false when the key is not found.
bool FindValue(const std::string &file, const std::string &key, size_t most, std::string *value) {
    if (key.size() > PADKIT_CFG_KEY_MAX) return false;
    const std::string search = key + "=";
    for (size_t at = 0; at < file.size();) {
        const std::string chunk = Chunk(file, at, most);
        at += chunk.size();
        const std::string text = chunk.c_str();
        if (text.compare(0, search.size(), search) == 0) {
            *value = text.substr(search.size());
            return true;
        }
    }
    return false;
}

int ModelInt(const std::string &file, const std::string &key) {
    std::string value;
    if (!FindValue(file, key, 127, &value)) return -1;
    uint32_t n = 0;  // the toolkit's int wraps like this on overflow
    for (char c : value) {
        if (c < '0' || c > '9') break;
        n = n * 10 + static_cast<uint32_t>(c - '0');
    }
    return static_cast<int>(n);
}

bool ModelStr(const std::string &file, const std::string &key, std::string *out) {
    std::string value;
    if (!FindValue(file, key, 511, &value)) return false;
    size_t end = 0;
    while (end < value.size() && static_cast<unsigned char>(value[end]) > 10 &&
           static_cast<unsigned char>(value[end]) != 255)
        ++end;
    *out = value.substr(0, end);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::Input in(data, size);
    const std::string key = in.Text(40);
    const std::string file = in.Rest();
    FILE *f = fmemopen(const_cast<char *>(file.data()), file.size(), "r");
    if (!f) return 0;  // an empty file cannot be opened this way
    // The file position is moved to the top by each lookup: a second lookup
    // after the first gives the same result.
    for (int round = 0; round < 2; ++round) {
        FUZZ_CHECK(cfgFile_GetInt(f, key.c_str()) == ModelInt(file, key));
        std::string expected;
        const bool found = ModelStr(file, key, &expected);
        char *got = cfgFile_GetStr(f, key.c_str());
        FUZZ_CHECK((got != nullptr) == found);
        if (got) {
            FUZZ_CHECK(expected == got);
            free(got);
        }
    }
    fclose(f);
    FUZZ_CHECK(cfgFile_GetInt(nullptr, key.c_str()) == -1);
    return 0;
}
