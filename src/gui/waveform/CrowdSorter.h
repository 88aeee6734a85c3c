#pragma once

#include <algorithm>

// A clip's columns in the view, by its index in start order.
struct ClipColumns
{
    int index = -1;
    int left = 0;
    int right = 0;
};

// Sorts clips, fed in start order, into those drawn on their own and those that crowd: narrow
// clips close to a narrow neighbour. A narrow clip alone still looks as it always did.
template<typename Single, typename Crowded> class CrowdSorter
{
public:
    // Clips at most this wide, within this gap of a neighbour as narrow, are drawn as one band.
    static constexpr int kNarrowPx = 3;
    static constexpr int kGapPx = 2;

    CrowdSorter(Single single, Crowded crowded)
        : m_single(single)
        , m_crowded(crowded)
    {
    }

    void add(const ClipColumns &clip)
    {
        const bool narrow = clip.right - clip.left <= kNarrowPx;
        if (narrow && m_count > 0 && clip.left <= m_right + kGapPx) {
            if (m_count == 1)
                m_crowded(m_first);
            m_crowded(clip);
            ++m_count;
            m_right = std::max(m_right, clip.right);
            return;
        }
        finish();
        if (!narrow) {
            m_single(clip);
            return;
        }
        m_first = clip;
        m_count = 1;
        m_right = clip.right;
    }

    void finish()
    {
        if (m_count == 1)
            m_single(m_first);
        m_count = 0;
    }

private:
    Single m_single;
    Crowded m_crowded;
    ClipColumns m_first;
    int m_count = 0;
    int m_right = 0;
};
