#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QJsonObject>

#include "core/project/ProjectFile.h"

// Feeds arbitrary bytes to the project reader. Besides crashes and sanitizer reports it checks
// that whatever was read writes out as a file that reads back to the same text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QJsonObject root;
    if (!ProjectFile::parse(bytes, &root, nullptr))
        return 0;
    const QByteArray written = ProjectFile::toJson(ProjectFile::fromJson(root));

    QJsonObject reread;
    if (!ProjectFile::parse(written, &reread, nullptr))
        std::abort();
    if (ProjectFile::toJson(ProjectFile::fromJson(reread)) != written)
        std::abort();
    return 0;
}
