// The public headers document every function they declare: each prototype
// of include/padkit.h and include/padkit/*.h stands under a comment, alone or
// in a group of prototypes that follows one comment without a blank line
// ("wSetWidth ... wSetHeight likewise" above three prototypes).
#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const std::string kSource = PADKIT_SOURCE_DIR;

std::vector<std::string> Headers() {
    std::vector<std::string> headers = {kSource + "/include/padkit.h"};
    const std::string folder = kSource + "/include/padkit";
    if (DIR *dir = opendir(folder.c_str())) {
        while (dirent *entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 2 && name.compare(name.size() - 2, 2, ".h") == 0) headers.push_back(folder + "/" + name);
        }
        closedir(dir);
    }
    std::sort(headers.begin(), headers.end());
    return headers;
}

std::string Trimmed(const std::string &line) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return "";
    return line.substr(start, line.find_last_not_of(" \t") - start + 1);
}

// The functions declared in a header's text without a comment above them.
std::vector<std::string> Uncommented(const std::string &text) {
    enum Kind { kComment, kBlank, kCode };
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(Trimmed(line));

    // Each line is part of a comment, blank, or code.
    std::vector<Kind> kinds;
    bool inComment = false;
    for (const std::string &line : lines) {
        if (inComment || line.compare(0, 2, "/*") == 0) {
            kinds.push_back(kComment);
            const size_t end = line.find("*/");
            inComment = end == std::string::npos;
        } else {
            kinds.push_back(line.empty() ? kBlank : kCode);
        }
    }

    // File-scope statements: code lines outside records and enums, joined
    // until their ";". The lines of `extern "C" {` and its `}` and the
    // preprocessor's are no statements.
    static const std::regex trailing("/\\*.*?\\*/");
    static const std::regex prototype("^(?!typedef\\b|enum\\b|struct\\b|union\\b)[A-Za-z_][\\w\\s\\*]*?\\b(\\w+)\\s*\\([^*]");
    std::vector<std::string> missing;
    int depth = 0;
    int start = -1;
    std::string statement;
    for (size_t n = 0; n < lines.size(); ++n) {
        if (kinds[n] != kCode) continue;
        const std::string &line = lines[n];
        if (line[0] == '#' || line.compare(0, 10, "extern \"C\"") == 0 || (line == "}" && depth == 0)) continue;
        const std::string code = std::regex_replace(line, trailing, "");
        if (depth == 0) {
            if (start < 0) {
                start = static_cast<int>(n);
                statement.clear();
            }
            statement += code + " ";
        }
        depth += static_cast<int>(std::count(code.begin(), code.end(), '{')) -
                 static_cast<int>(std::count(code.begin(), code.end(), '}'));
        if (depth > 0) {
            start = -1;
            continue;
        }
        const std::string end = Trimmed(code);
        if (end.empty() || (end.back() != ';' && end.back() != '}')) continue;
        std::smatch match;
        if (std::regex_search(statement, match, prototype)) {
            // Up over the prototypes of its group to the line above them; a
            // record's end is no prototype of the group.
            int above = start - 1;
            while (above >= 0 && kinds[above] == kCode && lines[above][0] != '#' &&
                   lines[above].find('}') == std::string::npos)
                --above;
            if (above < 0 || kinds[above] != kComment) missing.push_back(match[1]);
        }
        start = -1;
    }
    return missing;
}

TEST(Headers, TheCheckFindsAPrototypeWithoutCommentAndTakesCommentedGroups) {
    const std::string header =
        "/* A file comment. */\n"
        "#ifndef X_H\n"
        "#define X_H\n"
        "extern \"C\" {\n"
        "\n"
        "int Bare(void);\n"
        "/* Commented, with the one after it. */\n"
        "int First(int a,\n"
        "          int b);\n"
        "int Second(void);\n"
        "\n"
        "typedef struct Record {\n"
        "    int (*slot)(int);   /* a field */\n"
        "    int field;\n"
        "} Record;\n"
        "int Trailing(void); /* a comment after it counts for nothing */\n"
        "\n"
        "void *Pointer(int size);\n"
        "}\n"
        "#endif\n";
    EXPECT_EQ(Uncommented(header), (std::vector<std::string>{"Bare", "Trailing", "Pointer"}));
}

TEST(Headers, EveryPublicPrototypeHasAComment) {
    std::vector<std::string> missing;
    const std::vector<std::string> headers = Headers();
    ASSERT_GT(headers.size(), 30u);
    for (const std::string &header : headers) {
        std::ifstream in(header);
        std::stringstream text;
        text << in.rdbuf();
        for (const std::string &name : Uncommented(text.str()))
            missing.push_back(header.substr(kSource.size() + 1) + ": " + name);
    }
    std::string list;
    for (const std::string &name : missing) list += "\n  " + name;
    EXPECT_TRUE(missing.empty()) << "prototypes without a comment above them:" << list;
}

}  // namespace
