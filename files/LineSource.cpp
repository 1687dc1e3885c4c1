/*
 * Hands out the decoded lines of a text, taken from a string in memory or from an open file. peek
 * refills pending through nextRaw, which cuts the bytes at line feeds, and addLine then splits
 * what is too long. A huge line in a file arrives in parts; carried, continued and sameLine link
 * these from call to call, so that they share one line number.
 */
#include "files/LineSource.h"

#include "files/TextDecoding.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// A line of more than maxLineCharacters characters goes on as the next line.
// One pass, so that a huge line costs no more than its length.
void addLine(std::vector<FileLine>& lines, const std::string& raw, int number, int maxLineCharacters) {
    std::string line = decodeLine(raw);
    std::size_t start = 0;
    int characters = 0;
    for (std::size_t p = 0; p < line.size(); ++p) {
        // Continuation bytes are not counted, so a cut falls in front of a whole character. With a
        // limit of 4, "abcdefghij" becomes "abcd", "efgh" and "ij", all with the same number.
        if ((static_cast<unsigned char>(line[p]) & 0xC0) == 0x80) continue;
        if (characters == maxLineCharacters) {
            lines.push_back({number, line.substr(start, p - start)});
            start = p;
            characters = 0;
        }
        ++characters;
    }
    // An empty line also ends up here and gives one empty entry.
    if (start == 0) lines.push_back({number, std::move(line)});
    else lines.push_back({number, line.substr(start)});
}

// Where the UTF-8 sequence that text ends in begins, if it is unfinished;
// else text's end.
std::size_t unfinishedSequenceStart(const std::string& text) {
    std::size_t lead = text.size();
    while (lead > 0 && text.size() - lead < 3 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) --lead;
    if (lead == 0) return text.size();
    const unsigned char c = static_cast<unsigned char>(text[lead - 1]);
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // If the text ends in E2 82, the lead byte asks for 3 bytes and 2 are there, so the position
    // of E2 is returned.
    return text.size() - (lead - 1) < length ? lead - 1 : text.size();
}

}  // namespace

bool dropByteOrderMark(std::string& firstLine) {
    if (!firstLine.starts_with("\xEF\xBB\xBF")) return false;
    firstLine.erase(0, 3);
    return true;
}

const FileLine* LineSource::peek() {
    while (next == pending.size()) {
        if (!nextRaw()) return nullptr;
        pending.clear();
        next = 0;
        if (sameLine && raw.empty()) continue;  // the line ended right behind its last part
        // number is 0 only before the first line, and the mark must go before the bytes are
        // decoded.
        if (number == 0) dropByteOrderMark(raw);
        addLine(pending, raw, sameLine ? number : ++number, maxLineCharacters);
    }
    return &pending[next];
}

bool LineSource::nextRaw() {
    raw.clear();
    if (contents) {
        // A line feed at the very end starts no further line: "a\nb\n" gives two lines.
        if (start >= contents->size()) return false;
        std::size_t end = contents->find('\n', start);
        if (end == std::string::npos) end = contents->size();
        raw.assign(*contents, start, end - start);
        start = end + 1;
    } else {
        if (buffer.empty()) buffer.resize(65536);
        // Takes over the bytes held back from the previous part and leaves carried empty.
        raw.swap(carried);
        bool any = !raw.empty(), ended = false;
        while (raw.size() < partBytes) {
            if (bufferPos == bufferEnd) {
                bufferPos = 0;
                bufferEnd = std::fread(buffer.data(), 1, buffer.size(), file);
                if (bufferEnd == 0) {
                    readError = std::ferror(file) != 0;
                    ended = true;
                    break;
                }
            }
            // Set even when a line feed follows at once, so that an empty line is not taken for
            // the end of the file.
            any = true;
            const char* from = buffer.data() + bufferPos;
            const std::size_t left = std::min(bufferEnd - bufferPos, partBytes - raw.size());
            if (const void* lf = std::memchr(from, '\n', left)) {
                const std::size_t n = std::size_t(static_cast<const char*>(lf) - from);
                raw.append(from, n);
                bufferPos += n + 1;
                ended = true;
                break;
            }
            raw.append(from, left);
            bufferPos += left;
        }
        if (!any || readError) return false;
        // Must come before continued is overwritten: this part belongs to the same line if the
        // previous one stopped without a line feed.
        sameLine = continued;
        continued = !ended;
        if (continued) {
            // A CR may be the line's end: it goes on with the next part, as
            // does an unfinished UTF-8 sequence.
            const std::size_t cut = !raw.empty() && raw.back() == '\r' ? raw.size() - 1 : unfinishedSequenceStart(raw);
            carried.assign(raw, cut, std::string::npos);
            raw.resize(cut);
            return true;
        }
    }
    // Reached with a line's end, not with a part that goes on, so a CR here belongs to the line
    // break.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    return true;
}
