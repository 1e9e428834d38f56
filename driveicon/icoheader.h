#pragma once

#include <QByteArrayView>
#include <QString>

// Whether a file is an icon file: the header and the list of images of the
// ICO format, checked against the file's size. The images themselves are
// the desktop's business.
namespace driveicon {

enum class IcoFault {
    None,
    NoHeader,     // too short, or the reserved word is not 0 or the type not 1
    NoImage,      // the header lists no image
    ListPastEnd,  // the list of images, 16 bytes each, runs past the end
    ImagePastEnd, // an image's offset and size run past the end
};

struct IcoCheck {
    IcoFault fault = IcoFault::None;
    int image = 0; // of ImagePastEnd: which image, from 1

    [[nodiscard]] bool ok() const { return fault == IcoFault::None; }
    friend bool operator==(const IcoCheck&, const IcoCheck&) = default;
};

[[nodiscard]] IcoCheck checkIcoHeader(QByteArrayView bytes);

// The text of the message that refuses a file that is not an icon; name
// is the file's name.
[[nodiscard]] QString notAnIconText(const QString& name, const IcoCheck& check);

} // namespace driveicon
