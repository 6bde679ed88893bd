#pragma once
// The calculation switches of a month: 24 settings of the month's Sabit_Bilgiler row shown as tick
// boxes, and the largest share of net pay that garnishments may take (Sb_Maas_Orani, "x/y").
// Only the month's own row is read and written.
//
// A save writes what the user changed, nothing else: a switch left as it was keeps its stored
// value, Null included. With the changes the two columns that have no box are written as the
// screen always wrote them (Sb_EmTazMatr_Yuk_Tam No, Sb_agikesintisi Yes). A limit that is not two
// whole numbers with a slash between them (the second above 0, the first not above it) is
// refused, since the garnishment step could not read it.

#include <QHash>
#include <QString>
#include <array>
#include <optional>

#include "platform/db/Database.h"

namespace HesapParametreleri {

// A switch is stored as its column is declared: a Yes/No column holds Yes or No, a number column
// 1 (ticked) or 0.
struct Anahtar {
  const char* kontrol;  // the tick box's name
  const char* yazi;     // its caption
  const char* sutun;    // its column of Sabit_Bilgiler
};

inline constexpr int kAnahtarSayisi = 24;
// The switches in the order of the screen.
const std::array<Anahtar, kAnahtarSayisi>& Anahtarlar();
// The first switch with focus handlers on the screen (chkEkOdemeRaporKes4B): it and the switches
// after it move on with Enter and the arrows and take the focus colour.
inline constexpr int kOdakliIlkAnahtar = 7;

inline const QString kVarsayilanOran = QStringLiteral("1/4");
inline const QString kOranEtiketi = QStringLiteral(" Net maaştan kesilebilecek maksimum oran (X/Y)");

struct Degerler {
  bool satirVar = false;        // the month has a constants row
  QHash<QString, bool> isaretler;  // by column: ticked
  QString maasOrani;            // "1/4" when Null, else the trimmed text
  bool operator==(const Degerler&) const = default;
};

// The month's switches: a Yes/No column ticks when it reads as true, a number column when it is 1.
// A column the table does not have reads unticked and is not written.
// A month without a row gives every box unticked and an empty limit. Database errors throw.
Degerler Oku(const mvx::db::Database& bordroDb, int ay);

// True for a ratio (common/Oran.h: "1/4", "1/1"; not "0/1", "5/4").
bool MaasOraniGecerli(const QString& metin);
inline const QString kOranHatasi =
    QStringLiteral("Net maaştan kesilebilecek maksimum oran iki tam sayı arasına \"/\" konularak yazılmalıdır "
                   "(örneğin 1/4); pay sıfırdan büyük olmalı ve paydayı geçmemelidir.");

// Writes the switches given (by column) and the limit when given. Throws IsHatasi without a row
// of the month ("<MONTH> ayının sabit bilgileri oluşturulmamış !") or with an invalid limit,
// writing nothing; database errors throw as well.
void Kaydet(const mvx::db::Database& bordroDb, int ay, const QHash<QString, bool>& degisenler,
            const std::optional<QString>& maasOrani);

}  // namespace HesapParametreleri
