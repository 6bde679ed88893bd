/*
 * Reads and writes a group's duties in GorevTanimlari, along two separate paths. The editor path
 * loads the group as rows without their numbers, and saving renumbers the titled rows from 1 and
 * hands over the full list, so the order on screen becomes the stored order. The selection path
 * instead adds or updates single duties after the group's highest number. In both, the trimmed
 * title serves as key and text, and a row without one is not written; AdsizDoluSatirlar tells
 * which of those rows held data, so it needs the same list that is saved.
 */
#include "constants/GorevTanimlari.h"

#include "common/Okuyucular.h"
#include "constants/TanimTablosu.h"
#include "platform/db/UnitOfWork.h"
#include "platform/text/Regional.h"

using mvx::db::Database;
using mvx::db::Params;

namespace SabitTanimlar {

namespace {

// The value columns of the editor's columns 4..13.
constexpr const char* kDegerSutunlari[10] = {
    "OyakKesintiOrani",        "IsGucluguZammiPuani",      "TemindeGuclukZammiPuani", "IsRiskiZammiPuani",
    "MaliSorumlulukZammiPuani", "SozlesmeliPersonelPuani", "SozlesmeliPersonelTutari", "EkOdemeGostergesi",
    "UcretGostergesi666",      "TazminatGostergesi666"};

// Columns 9, 11, 12 and 13 hold single-precision values.
constexpr bool tekDuyarlik(int i) { return i == 5 || i == 7 || i == 8 || i == 9; }
// The two indicators of the law 666 are text columns: they keep the number in the regional form,
// the form every reader of the program reads back.
constexpr bool metinSutunu(int i) { return i == 8 || i == 9; }

// A value that cannot be read as a number counts as 0.
double sayi(const QVariant& v) { return mvx::common::degerSayi(v).value_or(0.0); }

// The index is that of kDegerSutunlari, not the editor's column. The text test must come first,
// because indexes 8 and 9 are single-precision too and would otherwise be stored as numbers.
QVariant yazilacak(int i, double deger) {
  if (metinSutunu(i)) return mvx::text::formatGeneral(double(float(deger)));
  if (tekDuyarlik(i)) return double(float(deger));
  return QVariant::fromValue(Para::fromDoubleBankers(deger));
}

// A group's duties: number, title (key and text), finance code and the ten values.
const Sabitler::TanimTablosu& gorevTablosu() {
  static const Sabitler::TanimTablosu t = [] {
    // GorevleriOku and GorevleriKaydet address these columns by position: 0 to 3 here, then value
    // i at 4 + i. A change of order must be made in all three places.
    QStringList s{QStringLiteral("GorevSiraNo"), QStringLiteral("GorevKodu"), QStringLiteral("GorevTanimi"),
                  QStringLiteral("MaliyeKodu")};
    for (const char* ad : kDegerSutunlari) s << QString::fromLatin1(ad);
    return Sabitler::TanimTablosu(QStringLiteral("GorevTanimlari"), {QStringLiteral("GorevGrubu")}, s);
  }();
  return t;
}

}  // namespace

int GorevGrubuNo(const QString& aktifGorevGrubu) {
  return int(MGenel::NullToCurrency(aktifGorevGrubu.trimmed()).wholePart());
}

QList<GorevSatiri> GorevleriOku(const Database& sabitDb, int grup) {
  QList<GorevSatiri> satirlar;
  for (const QVariantList& r :
       Sabitler::TanimSatirlariniOku(sabitDb, gorevTablosu(), {grup}, {QStringLiteral("GorevSiraNo")})) {
    GorevSatiri s;
    s.gorevKodu = MGenel::NullToTrimmedString(r[1]);
    s.gorevTanimi = MGenel::NullToTrimmedString(r[2]);
    s.maliyeKodu = MGenel::NullToTrimmedString(r[3]);
    for (int i = 0; i < 10; ++i) {
      const double d = sayi(r[4 + i]);
      // Narrowed as yazilacak narrows it, so a value compares equal before and after a save.
      s.degerler[i] = tekDuyarlik(i) ? double(float(d)) : d;
    }
    satirlar.append(s);
  }
  return satirlar;
}

int GorevleriKaydet(const Database& sabitDb, int grup, const QList<GorevSatiri>& satirlar) {
  QList<QVariantList> yazilacaklar;
  for (const GorevSatiri& s : satirlar) {
    const QString unvan = s.gorevTanimi.trimmed();
    if (unvan.isEmpty()) continue;
    // Counts only the rows kept: with titles A, blank, B, the numbers are 1 and 2.
    QVariantList r{int(yazilacaklar.size()) + 1, unvan, unvan, s.maliyeKodu.trimmed()};
    for (int i = 0; i < 10; ++i) r << yazilacak(i, s.degerler[i]);
    yazilacaklar << r;
  }
  return Sabitler::TanimSatirlariniYenile(sabitDb, gorevTablosu(), {grup}, yazilacaklar);
}

QStringList AdsizDoluSatirlar(const QList<GorevSatiri>& satirlar, const QStringList& basliklar,
                              std::optional<double> topluEkOdeme) {
  constexpr int kEkOdeme = 7;  // EkOdemeGostergesi, column 11
  // Columns count from 1 and the list from 0: column 3 takes basliklar[2], or "3. sütun" when the
  // list is shorter.
  const auto baslik = [&](int sutun) { return basliklar.value(sutun - 1, QStringLiteral("%1. sütun").arg(sutun)); };
  const auto sayi = [](double d) { return QString::number(d, 'g', 12).replace(u'.', u','); };
  QStringList gecilenler;
  for (int i = 0; i < satirlar.size(); ++i) {
    const GorevSatiri& s = satirlar[i];
    if (!s.gorevTanimi.trimmed().isEmpty()) continue;
    QStringList dolu;
    if (!s.maliyeKodu.trimmed().isEmpty()) dolu << baslik(3) + u' ' + s.maliyeKodu.trimmed();
    for (int k = 0; k < 10; ++k) {
      const double d = s.degerler[size_t(k)];
      // An additional-payment indicator equal to the bulk value does not by itself make a row
      // count as filled.
      if (d == 0 || (k == kEkOdeme && topluEkOdeme && d == *topluEkOdeme)) continue;
      dolu << baslik(4 + k) + u' ' + sayi(d);
    }
    if (!dolu.isEmpty()) gecilenler << QStringLiteral("%1. satır: %2").arg(i + 1).arg(dolu.join(QStringLiteral(", ")));
  }
  return gecilenler;
}

// Reads all groups, so a title held by two groups appears twice.
QList<KayitliGorev> KayitliGorevleriOku(const Database& sabitDb) {
  QList<KayitliGorev> liste;
  for (auto c = sabitDb.query(QStringLiteral("SELECT GorevKodu, SozlesmeliPersonelTutari FROM GorevTanimlari"));
       c.next();)
    liste.append({MGenel::NullToTrimmedString(c.value(0)), sayi(c.value(1))});
  return liste;
}

bool GorevVarMi(const Database& sabitDb, const QString& unvan) {
  return sabitDb.lookup(QStringLiteral("SELECT 1 FROM GorevTanimlari WHERE GorevKodu = ? LIMIT 1"), {unvan}).isValid();
}

int EnBuyukGorevSiraNo(const Database& sabitDb, int grup) {
  // For a group without duties MAX yields a row holding NULL, not an empty result.
  return int(MGenel::NullToCurrency(
                 sabitDb.lookup(QStringLiteral("SELECT MAX(GorevSiraNo) FROM GorevTanimlari WHERE GorevGrubu = ?"), {grup}))
                 .wholePart());
}

void SecilenGorevleriKaydet(const Database& sabitDb, int grup, const QList<KayitliGorev>& secilenler) {
  // The highest number is read and all rows are written within one unit, committed only after the
  // last row.
  mvx::db::UnitOfWork is(sabitDb);
  int sira = EnBuyukGorevSiraNo(sabitDb, grup);
  for (const KayitliGorev& g : secilenler) {
    const QString unvan = g.gorevKodu.trimmed();
    if (unvan.isEmpty()) continue;
    // One parameter list serves both statements, so the INSERT names its columns in the order of
    // the UPDATE's placeholders. With 7 as the highest number, a new title gets 8; the same title
    // again in the list updates that row to 9.
    const Params p{++sira, unvan, QVariant::fromValue(Para::fromDoubleBankers(g.sozlesmeTutari)), grup, unvan};
    // An existing duty moves to the end of the group and keeps its other columns; no row updated
    // means the title is new to the group.
    if (sabitDb.execute(QStringLiteral("UPDATE GorevTanimlari SET GorevSiraNo = ?, GorevTanimi = ?, "
                                       "SozlesmeliPersonelTutari = ? WHERE GorevGrubu = ? AND GorevKodu = ?"),
                        p) == 0)
      sabitDb.execute(QStringLiteral("INSERT INTO GorevTanimlari (GorevSiraNo, GorevTanimi, SozlesmeliPersonelTutari, "
                                     "GorevGrubu, GorevKodu) VALUES (?, ?, ?, ?, ?)"),
                      p);
  }
  is.commit();
}

}  // namespace SabitTanimlar
