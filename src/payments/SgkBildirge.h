#pragma once
// The old-format SGK premium and service declaration of a side payment (education allowance,
// overtime): the workplace, the period, the document type and law, and per insured person the
// identity, the names and the premium base with 0 days. Every row with a base above 0 is
// declared, ticked or not.
//
// The bytes are ISO-8859-9 as the declaration says (the Turkish letters where Windows-1254 has
// them too); a character the code page lacks is refused, naming the person. Attribute values
// escape "&", "<" and '"'. A difference period and a workplace registry number that is not 23
// characters are refused. The file is written atomically.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/Donem.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"

namespace Odeme {

struct SgkSigortali {
  qint32 perNo = 0;
  QString tcKimlikNo, ad, soyad, ilkSoyad;
  Para pek;  // the premium base
};

// The grid columns read: premium base, identity, first name, surname, maiden surname.
struct SgkSutunlari {
  int pek, tcKimlikNo, ad, soyad, ilkSoyad;
};
inline constexpr SgkSutunlari kFazlaMesaiSgkSutunlari{6, 22, 25, 26, 27};
inline constexpr SgkSutunlari kEgitimSgkSutunlari{4, 19, 22, 23, 24};
// The rows of a screen's grid whose base is above 0, in grid order.
QList<SgkSigortali> SgkSigortalilari(const mvx::grid::Sheet& g, const SgkSutunlari& s);

struct SgkIsyeri {
  QString sicilNo;  // Sb_SSK_Isyeri_Sicil_No of the month
  QString unvan, adres1, adres2, vergiNo;
  QString ayarDosyasi;  // SGKLST<n>.INI as found, or as it should be named
  // The captions of the empty values of the settings file ("İşyeri Unvanı", ...).
  QStringList bosBilgiler;
};
SgkIsyeri SgkIsyeriOku(const Donem& donem);

struct SgkBildirgeBilgisi {
  QString belgeTuru, kanunNo;
};

// The file's bytes; throws IsHatasi for a difference period, a registry number that is not 23
// characters and a character outside ISO-8859-9.
QByteArray SgkXmlIcerigi(const Donem& donem, const SgkIsyeri& isyeri, const SgkBildirgeBilgisi& bilgi,
                         const QList<SgkSigortali>& sigortalilar);

// <folder>/<name>.XML
QString SgkXmlYolu(const QString& dizin, const QString& ad);

}  // namespace Odeme
