#pragma once
// "İzin Bildirim Formu" (frmIzinBildirimFormu) without a window: a leave request of one person,
// printed as the general form actIzinFormu, the education ministry's form actIzinFormuMeb or the
// covering letter actIzinYazisi. Only the person's name, duty, duty place and file number come from
// the month's personnel row; nothing is stored in the database.
//
// izinform.txt in the program folder keeps eleven boxes between uses, one a line (UTF-8, CR LF,
// written atomically; read in UTF-8 or Windows-1254). A missing line leaves its box empty.

#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

#include "common/Donem.h"
#include "platform/report/Report.h"

namespace IzinFormu {

inline const QString kFormAdi = QStringLiteral("frmIzinBildirimFormu");
inline const QString kDosya = QStringLiteral("izinform.txt");

// The screen's boxes by name.
using Kutular = QMap<QString, QString>;

enum class Tur { Yillik, Mazeret, Hastalik, Ucretsiz, Diger };

// The eleven boxes of izinform.txt, in line order.
const QStringList& HatirlananKutular();
// The boxes kept in the file; an empty map when there is none. Throws IsHatasi naming the file
// when it cannot be read.
Kutular HatirlananlariOku(const QString& programYolu);
// Writes the eleven boxes anew. Throws IsHatasi naming the file when it cannot be written.
void HatirlananlariYaz(const QString& programYolu, const Kutular& k);

// PersonelBilgileriniGetir: txtAdi, txtGorevi, TxtGorevYeri, txtDosyaNo of the person in the
// month (empty without a row).
Kutular PersonelBilgileriniGetir(const Donem& donem, qint32 kisi);
// "<Sb_Kurum_Ilce>/<Sb_Kurum_Il>" of the month.
QString IlIlce(const Donem& donem);
// The institution's heading cut into four pieces of 60 characters, each trimmed.
QStringList ResmiBaslik(const QString& baslik);

struct Belge {
  Kutular kutular;
  Tur tur = Tur::Yillik;
};
std::unique_ptr<rpt::Report> actIzinFormu(const Donem& donem, const Belge& belge);
std::unique_ptr<rpt::Report> actIzinFormuMeb(const Donem& donem, const Belge& belge);
std::unique_ptr<rpt::Report> actIzinYazisi(const Donem& donem, const Belge& belge);

}  // namespace IzinFormu
