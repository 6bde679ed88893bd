/*
 * Reads and rewrites the numbered texts of Tanimlamalar, loads its default rows, and reads the
 * code tables on offer to the picker. Rows travel as TanimSatiri: GrupKodlari yields them as text,
 * MukerrerKodBul checks them, and GrupKodlariniKaydet turns each code into a number through
 * KodDegeri before storing it. KayitliSatir decides which rows count for both the check and the
 * save, so the two cannot disagree. The statements on one group share kGrupKosulu, which expects a
 * group name that is already trimmed.
 */
#include "shell/kayit/TanimKodlari.h"

#include <iterator>
#include <limits>
#include <stdexcept>

#include "common/Okuyucular.h"
#include "platform/db/UnitOfWork.h"
#include "platform/text/Turkish.h"

namespace Tanimlar {

namespace {

using mvx::db::Database;

// The group's rows: the stored group is compared trimmed and, as the table's index compares it,
// without regard to letter case.
const QString kGrupKosulu = QStringLiteral("TRIM(T_Tanim_Grup) = ? COLLATE TR");

// A null code becomes empty text here, which makes KayitliSatir count the row as not to be
// written.
QString kodMetni(const QVariant& deger) {
  return deger.isNull() || !deger.isValid() ? QString() : MGenel::NullToTrimmedString(deger);
}

void satirEkle(const Database& db, const QString& grup, qint64 kod, const QString& aciklama) {
  db.execute(QStringLiteral("INSERT INTO Tanimlamalar (T_Tanim_Grup, T_Tanim_Kod, T_Tanim_Aciklama) "
                            "VALUES (?, ?, ?)"),
             {grup, kod, aciklama});
}

bool grupBos(const Database& db, const QString& grup) {
  // Selecting the constant 1 makes the answer depend on a row being there and not on what its
  // columns hold; an invalid value means there was none.
  return !db.lookup(QStringLiteral("SELECT 1 FROM Tanimlamalar WHERE ") + kGrupKosulu, {grup}).isValid();
}

void grubuSil(const Database& db, const QString& grup) {
  db.execute(QStringLiteral("DELETE FROM Tanimlamalar WHERE ") + kGrupKosulu, {grup});
}

// The standard service classes 1..11.
constexpr const char* kHizmetSiniflari[] = {
    "Genel İdari Hizm.",  "Mülki İdare Amirliği", "Sağlık Hizm.",   "Teknik Hizm.",
    "Eğt.Öğrt Hizm.",     "Avukatlık Hizm.",      "Emniyet Hizm.",  "Din Hizm.",
    "Yardımcı Hizm.",     "Hakim ve Savcılık Hizm.", "Öğretim Elemanları Hizm.",
};

// The reasons of appointment and leaving 1..22 with the code each is kept under.
struct AtamaNedeni {
  int kod;
  const char* ad;
};
// AtamaNedeniAdi finds an entry by its position, not by its code, and the two part after 17:
// position 18 holds code 20 and position 19 holds code 81. Reordering the list changes what a
// given reason number returns.
constexpr AtamaNedeni kAtamaNedenleri[] = {
    {1, "Rotasyon(Zorunlu Hizmet)"},  {2, "Soruşturmalı"},
    {3, "İstekli"},                   {4, "Sıra Kapsamına Dayalı"},
    {5, "Özür"},                      {6, "Valilik Teklifi"},
    {7, "İlk Atama"},                 {8, "Açıktan Atama"},
    {9, "Kurumlar Arası Nakil"},      {10, "Askerlik Dönüşü"},
    {11, "Yurt Dışı Görev Dönüşü"},   {12, "Maaşsız İzin Dönüşü"},
    {13, "Emeklilik"},                {14, "İstifa"},
    {15, "Ölüm"},                     {16, "Müstafi(Çekilmiş Sayılma)"},
    {17, "Stajyerliğin Kaldırılması"}, {20, "Askere Gitti"},
    {81, "Derece Terfi"},             {82, "Kademe Terfi"},
    {83, "6 Yıl. Sicil N. Derece Ter."}, {84, "6 Yıl. Sicil N. Kademe Ter."},
};

struct KodTablosu {
  const char* ad;
  const char* tanimSutunu;
  const char* baslik;
};
constexpr KodTablosu kKodTablolari[] = {
    {"ISKUR_MeslekKodlari", "Tanimi", "İŞKUR MESLEK KODLARI SEÇİMİ"},
    {"SGK_BelgeTurleri", "Tanimi", "SGK BELGE TÜRÜ SEÇİMİ"},
    {"BES_Sirketleri", "Adi", "BES ŞİRKETİ SEÇİMİ"},
};

// The result points into the constant list, so it stays valid and must not be freed; nullptr means
// the table is not listed. Callers trim the name first, as blanks are not ignored here.
const KodTablosu* kodTablosuBul(const QString& tablo) {
  for (const KodTablosu& t : kKodTablolari)
    if (tablo.compare(QLatin1String(t.ad), Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

}  // namespace

int AciklamaUzunlugu(const QString& grup) { return grup == kGrupAyrilma ? 30 : 20; }

QStringList TanimGruplari(const Database& sabitDb) {
  QStringList gruplar;
  QString son;
  for (auto c = sabitDb.query(QStringLiteral(
           "SELECT T_Tanim_Grup FROM Tanimlamalar ORDER BY T_Tanim_Grup, T_Tanim_Kod"));
       c.next();) {
    const QString grup = MGenel::NullToTrimmedString(c.value(0));
    // The sort brings the rows of a group together, so comparing with the previous name is enough.
    // The isEmpty test lets a blank first group in, because son starts out empty and would equal
    // it.
    if (gruplar.isEmpty() || grup != son) gruplar.append(grup);
    son = grup;
  }
  return gruplar;
}

QList<TanimSatiri> GrupKodlari(const Database& sabitDb, const QString& grup) {
  QList<TanimSatiri> satirlar;
  for (auto c = sabitDb.query(QStringLiteral("SELECT T_Tanim_Kod, T_Tanim_Aciklama FROM Tanimlamalar WHERE ") +
                                  kGrupKosulu + QStringLiteral(" ORDER BY T_Tanim_Kod"),
                              {grup.trimmed()});
       c.next();)
    satirlar.append({kodMetni(c.value(0)), MGenel::NullToTrimmedString(c.value(1))});
  return satirlar;
}

bool KayitliSatir(const TanimSatiri& satir) {
  return !satir.kod.trimmed().isEmpty() && !satir.aciklama.trimmed().isEmpty();
}

// Reads an optional sign and then ASCII digits up to the first other character, so "-07a" gives -7
// and "abc" gives 0.
qint64 KodDegeri(const QString& kod) {
  const QString k = kod.trimmed();
  int i = 0;
  const bool eksi = i < k.size() && k.at(i) == u'-';
  if (eksi || (i < k.size() && k.at(i) == u'+')) ++i;
  qint64 deger = 0;
  for (; i < k.size() && k.at(i).isDigit() && k.at(i).unicode() < 128; ++i) {
    // The limit leaves room for one more digit: a value at or below it, times 10 plus 9, still
    // fits in qint64. Past it the remaining digits are ignored and the number read so far is
    // returned.
    if (deger > (std::numeric_limits<qint64>::max() - 9) / 10) break;  // beyond any code
    deger = deger * 10 + (k.at(i).unicode() - u'0');
  }
  return eksi ? -deger : deger;
}

std::optional<MukerrerKod> MukerrerKodBul(const QList<TanimSatiri>& satirlar) {
  for (int i = 0; i < satirlar.size(); ++i) {
    if (!KayitliSatir(satirlar.at(i))) continue;
    // Numbers are compared, not texts: with the codes "7", "" and "07", each beside a text, the
    // result is rows 1 and 3.
    const qint64 kod = KodDegeri(satirlar.at(i).kod);
    for (int j = i + 1; j < satirlar.size(); ++j)
      if (KayitliSatir(satirlar.at(j)) && KodDegeri(satirlar.at(j).kod) == kod) return MukerrerKod{i + 1, j + 1};
  }
  return std::nullopt;
}

QString MukerrerKodMesaji(const MukerrerKod& m) {
  return QStringLiteral("%1.satırdaki Tanım kodu ile %2.satırdaki Tanım kodu aynı.").arg(m.ilk).arg(m.ikinci);
}

void GrupKodlariniKaydet(const Database& sabitDb, const QString& grup, const QList<TanimSatiri>& satirlar) {
  // Tested before the unit of work begins, so a duplicate leaves the database untouched.
  if (MukerrerKodBul(satirlar)) throw std::invalid_argument("duplicate reference code");
  const QString g = grup.trimmed();
  mvx::db::UnitOfWork is(sabitDb);
  // The delete comes first and is undone with the rest unless commit is reached. A list with no
  // row to write leaves the group empty.
  grubuSil(sabitDb, g);
  for (const TanimSatiri& s : satirlar)
    if (KayitliSatir(s)) satirEkle(sabitDb, g, KodDegeri(s.kod), s.aciklama.trimmed());
  is.commit();
}

void VarsayilanTanimlariYukle(const Database& sabitDb) {
  mvx::db::UnitOfWork is(sabitDb);
  if (grupBos(sabitDb, kGrupSaglikKur)) satirEkle(sabitDb, kGrupSaglikKur, 1, QStringLiteral("Sağlık Kurumu 1"));
  grubuSil(sabitDb, kGrupSiniflar);
  for (int s = 1; s <= int(std::size(kHizmetSiniflari)); ++s) satirEkle(sabitDb, kGrupSiniflar, s, HizmetSinifiAdi(s));
  grubuSil(sabitDb, kGrupAyrilma);
  // n is the position in the list; the code to store comes back through kod.
  for (int n = 1; n <= int(std::size(kAtamaNedenleri)); ++n) {
    int kod = 0;
    const QString ad = AtamaNedeniAdi(n, &kod);
    satirEkle(sabitDb, kGrupAyrilma, kod, ad);
  }
  if (grupBos(sabitDb, kGrupBrans)) satirEkle(sabitDb, kGrupBrans, 1, QStringLiteral("Branş"));
  is.commit();
}

QString HizmetSinifiAdi(int sinif) {
  if (sinif < 1 || sinif > int(std::size(kHizmetSiniflari))) return {};
  return QString::fromUtf8(kHizmetSiniflari[sinif - 1]);
}

QString AtamaNedeniAdi(int neden, int* kod) {
  const bool var = neden >= 1 && neden <= int(std::size(kAtamaNedenleri));
  if (kod) *kod = var ? kAtamaNedenleri[neden - 1].kod : 0;
  return var ? QString::fromUtf8(kAtamaNedenleri[neden - 1].ad) : QString();
}

const QStringList& KodTablolari() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const QStringList adlar = [] {
    QStringList l;
    for (const KodTablosu& t : kKodTablolari) l.append(QString::fromLatin1(t.ad));
    return l;
  }();
  return adlar;
}

QString KodTablosuAdi(const QString& tablo) {
  const KodTablosu* t = kodTablosuBul(tablo.trimmed());
  return t ? QString::fromLatin1(t->ad) : QString();
}

QString SecimBasligi(const QString& tablo) {
  const KodTablosu* t = kodTablosuBul(tablo.trimmed());
  return t ? QString::fromUtf8(t->baslik) : QStringLiteral("TANIM SEÇİMİ");
}

QList<TanimSatiri> KodTablosuOku(const Database& sabitDb, const QString& tablo) {
  const KodTablosu* t = kodTablosuBul(tablo.trimmed());
  // An unlisted name must stop here, since a table or column name cannot be bound as a parameter
  // and is put into the SQL text below.
  if (!t) throw std::invalid_argument("not a code table: " + tablo.toStdString());
  // The name and column come from the fixed list above, never from the caller's text.
  const QString sql = QStringLiteral("SELECT Kodu, %1 FROM %2 ORDER BY Kodu")
                          .arg(QLatin1String(t->tanimSutunu), QLatin1String(t->ad));
  QList<TanimSatiri> satirlar;
  for (auto c = sabitDb.query(sql); c.next();)
    satirlar.append({MGenel::NullToTrimmedString(c.value(0)), MGenel::NullToTrimmedString(c.value(1))});
  return satirlar;
}

int AramaKonumu(const QStringList& metinler, const QString& aranan) {
  // Decided before metinler is looked at, so 0 also comes back for an empty list.
  if (aranan.isEmpty()) return 0;
  const QString a = mvx::text::upperTr(aranan);
  for (int i = 0; i < metinler.size(); ++i)
    if (mvx::text::upperTr(metinler.at(i)).startsWith(a)) return i;
  return -1;
}

}  // namespace Tanimlar
