#pragma once

#include <sys/resource.h>

#include <QtGlobal>

// Makes writes past `bytes` fail with EFBIG instead of killing the process, while it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    bool isActive() const { return m_active; }

private:
    Q_DISABLE_COPY_MOVE(FileSizeLimit)
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};
