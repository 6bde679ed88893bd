#pragma once
// Personnel photos: one picture file per person, institution and year, in the folder
// <program folder>/<institution>/<year>/Resim, named by the person number written with eight
// digits and kept without an extension ("00000042"); a file of that name with any extension is
// found as well. The folder and the files hold personal data: they are made readable by the
// owner only.

#include <QByteArray>
#include <QString>
#include <optional>

#include "common/CakismaDenetimi.h"
#include "common/Donem.h"

namespace Personel {

QString ResimKlasoru(const Donem& donem);
// "00000042" for 42.
QString ResimDosyaAdi(int siraNo);
// The person's photo file: the file without an extension, else the first (by name) of that name
// with any extension; std::nullopt when there is none.
std::optional<QString> ResimDosyasiBul(const Donem& donem, int siraNo);
// The bytes of the person's photo, read through the door of the shared folders (at most
// kResimSiniri; a link, FIFO or device at its name is never read): empty when there is none or it
// is refused, `hata` (when given) then naming the file and what to do.
inline constexpr qint64 kResimSiniri = 32 * 1024 * 1024;
QByteArray ResimVerisi(const Donem& donem, int siraNo, QString* hata = nullptr);
// Copies the picture `kaynak` to the photo file of the person `kisi` (as the screen loaded him:
// number, month, identity number, names), replacing an older photo (of any extension). The photo is
// named by his number, so it is put in place inside a checked unit of work on the payroll database
// (a renumbering moves the photos in its own): when he no longer holds the number,
// Numaralama::NumaraKaydi names him and nothing is copied. Throws IsHatasi with a Turkish message when
// the file is no picture, or the folder or the copy cannot be made; the older photo then stays.
void ResimKaydet(const Donem& donem, const Cakisma::Kisi& kisi, const QString& kaynak);

}  // namespace Personel
