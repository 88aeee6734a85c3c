/*
 * Walks JSON text once, byte by byte, following only strings and bracket depth, to find the
 * top-level "clips" array and cut it into runs of elements. The offsets that scan() keeps are
 * positions in the text it was given, so withoutClips() and slice() must be passed that same text.
 * Slices taken in index order give the elements in file order.
 */
#include "core/project/ClipArrayScan.h"

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

qsizetype skipSpace(const QByteArray &text, qsizetype at)
{
    while (at < text.size() && isSpace(text.at(at)))
        ++at;
    return at;
}

} // namespace

std::optional<ClipArrayScan> ClipArrayScan::scan(const QByteArray &text, int elementsPerSlice)
{
    ClipArrayScan found;
    int depth = 0;
    int clipsKeys = 0;
    bool clipsKeyJustRead = false;
    // While this is set, depth 2 means directly between the array's brackets; commas and values
    // deeper down belong to one element.
    bool inClips = false;
    bool anyElement = false;
    qsizetype inSlice = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = text.at(i);
        if (c == '"') {
            const qsizetype start = i + 1;
            for (++i; i < size && text.at(i) != '"'; ++i) {
                // The character after a backslash is passed over, so an escaped quote does not end
                // the string.
                if (text.at(i) == '\\')
                    ++i;
            }
            if (i >= size)
                return std::nullopt;
            if (inClips && depth == 2)
                anyElement = true;
            // A key at the top level, spelled plainly: "clips" followed by ':'.
            if (depth == 1 && i - start == 5 && text.mid(start, 5) == "clips") {
                const qsizetype next = skipSpace(text, i + 1);
                if (next < size && text.at(next) == ':') {
                    // Which of two the parser keeps is its own affair.
                    if (++clipsKeys > 1)
                        return std::nullopt;
                    clipsKeyJustRead = true;
                    // The colon is stepped over here: the last branch would clear clipsKeyJustRead
                    // on it, and the '[' would go unrecognised.
                    i = next;
                }
            }
            continue;
        }
        if (isSpace(c))
            continue;
        if (c == '{' || c == '[') {
            if (clipsKeyJustRead && depth == 1 && c == '[') {
                found.m_arrayBegin = i;
                found.m_sliceStarts.append(i + 1);
                inClips = true;
            } else if (inClips && depth == 2) {
                anyElement = true;
            }
            clipsKeyJustRead = false;
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth < 0)
                return std::nullopt;
            if (inClips && depth == 1) {
                found.m_arrayEnd = i;
                // Commas number one fewer than elements, so the last element is added here; with
                // no element the count is 0.
                found.m_count = anyElement ? found.m_count + 1 : 0;
                inClips = false;
            }
        } else {
            clipsKeyJustRead = false;
            if (inClips && depth == 2) {
                if (c == ',') {
                    ++found.m_count;
                    // With 2 per slice, [1,2,3] has slices starting at 1 and at 3: the second
                    // comma closes the first slice.
                    if (++inSlice == elementsPerSlice) {
                        found.m_sliceStarts.append(i + 1);
                        inSlice = 0;
                    }
                } else {
                    anyElement = true;
                }
            }
        }
    }
    if (depth != 0 || found.m_arrayBegin < 0 || found.m_arrayEnd < 0)
        return std::nullopt;
    return found;
}

QByteArray ClipArrayScan::withoutClips(const QByteArray &text) const
{
    // The key stays and only its value is replaced: {"clips":[1,2]} becomes {"clips":[]}.
    return text.left(m_arrayBegin) + "[]" + text.mid(m_arrayEnd + 1);
}

QByteArray ClipArrayScan::slice(const QByteArray &text, int index) const
{
    // The index must be below sliceCount(). An empty array still has one slice, which gives [].
    const qsizetype begin = m_sliceStarts.at(index);
    // Up to the comma before the next slice, or the array's end.
    const qsizetype end =
        index + 1 < m_sliceStarts.size() ? m_sliceStarts.at(index + 1) - 1 : m_arrayEnd;
    QByteArray json;
    json.reserve(end - begin + 2);
    json += '[';
    json += QByteArrayView(text).sliced(begin, end - begin);
    json += ']';
    return json;
}
