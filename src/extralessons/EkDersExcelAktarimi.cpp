/*
 * Moves extra-lesson hours from a workbook into the month's records, in two stages that meet in
 * ExcelSatiri. Reading turns settings texts into column numbers and mapping rows into ExcelGirisi
 * entries, then goes through the sheet, matching each name to a person and each cell to hours; a
 * row it cannot accept carries its reason in Hata and is unticked. Saving first joins the rows of
 * one person, then checks and writes each person inside one shared unit of work. Day hours lie in
 * one flat vector, day after day with one value per ExcelGirisi, so reading, checking and saving
 * must be given the same girisler list in the same order.
 */
#include "extralessons/EkDersExcelAktarimi.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QFileInfo>
#include <cmath>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/NumaraKusagi.h"
#include "common/Okuyucular.h"
#include "platform/text/CheckedNumber.h"
#include "extralessons/EkDersKisi.h"
#include "extralessons/EkDersOrtak.h"
#include "extralessons/EkDersSaatKurali.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/EkDersTanimlari.h"
#include "platform/db/UnitOfWork.h"
#include "platform/xlsx/WorkbookReader.h"
#include "common/NumaraKusagi.h"

using mvx::db::Cursor;
using mvx::db::Database;

namespace Module_EkDers {

namespace {

// Cells above this are refused on reading, which keeps the later casts of a single cell to int and
// qint64 in range.
constexpr int kEnFazlaSaat = 32767;  // what an hours column holds

// A settings box: empty reads 0, a whole number from 0 to `enCok` its number, anything else
// nothing with the reason (a row or column beyond what a workbook has would only count on past
// its end).
mvx::text::WholeNumber kolonSayisi(const QString& metin, int enCok) {
  if (metin.trimmed().isEmpty()) return {0, {}};
  return mvx::text::wholeNumber(QStringView(metin), 0, enCok);
}

// Shows the number with a decimal comma, so 2.5 appears in a message as "2,5" and 6 as "6".
QString saatYazisi(double d) { return QString::number(d, 'g', 15).replace(u'.', u','); }

// A NaN fails the first comparison and so is not accepted as whole hours either.
bool tamSaat(double d) { return d >= 0 && d <= kEnFazlaSaat && d == std::floor(d); }

// A cell as hours: an empty cell 0, a number that is a whole number of hours, a text holding one
// (the hours-text rule of every reader of hours). Anything else is no hours: `red` names the
// value as the refusal shows it (a number, a quoted text, a boolean, an error value, a formula
// without a stored value, a date).
struct HucreSaati {
  double saat = 0;
  QString red;
  bool eksi = false;  // a negative number of hours ("saat eksi olamaz")
};
// Whenever `red` is set, `saat` is 0, so callers can add the hours without looking at `red` first;
// they must still record the refusal, or the bad cell would pass as an empty one.
HucreSaati saatDegeri(const mvx::xlsx::SheetCells& h, int satir, int kolon) {
  using mvx::xlsx::CellKind;
  const QVariant v = h.value(satir, kolon);
  if (!v.isValid()) return {};
  switch (h.kind(satir, kolon)) {
    case CellKind::Plain: break;
    case CellKind::Boolean: return {0, v.toDouble() != 0 ? QStringLiteral("DOĞRU") : QStringLiteral("YANLIŞ")};
    case CellKind::Error: return {0, v.toString()};
    case CellKind::Formula: return {0, QStringLiteral("%1 (değeri yok)").arg(v.toString())};
    case CellKind::Date: {
      QString tarih = v.toString();
      // A date cell stores a day count from 30.12.1899, so 45292 reads 01.01.2024; the floor drops
      // the time of day. The bound keeps the cast and the calendar in a sensible range, and a
      // value outside it is shown as the raw number.
      if (v.typeId() == QMetaType::Double && std::isfinite(v.toDouble()) && std::abs(v.toDouble()) < 3e6)
        tarih = QDate(1899, 12, 30).addDays(qint64(std::floor(v.toDouble()))).toString(QStringLiteral("dd.MM.yyyy"));
      return {0, QStringLiteral("%1 (tarih)").arg(tarih)};
    }
  }
  if (v.typeId() == QMetaType::Double) {
    const double d = v.toDouble();
    // Tested before the whole-number check, so that -2 and -1.5 both get the "eksi" reason instead
    // of the one about whole numbers.
    if (std::isfinite(d) && d < 0) return {0, saatYazisi(d), true};
    if (!std::isfinite(d) || !tamSaat(d)) return {0, saatYazisi(d)};
    return {d, {}};
  }
  const QString metin = v.toString();
  if (metin.trimmed().isEmpty()) return {};
  const Module_EkDers::SaatMetni m = Module_EkDers::SaatMetniOku(metin);
  // The same order as for numbers: a negative text is marked `eksi` before the general refusal
  // below takes unreadable and too large ones.
  if (m.saat && *m.saat < 0) return {0, QStringLiteral("\"%1\"").arg(metin.trimmed()), true};
  if (!m.saat || *m.saat < 0 || *m.saat > kEnFazlaSaat) return {0, QStringLiteral("\"%1\"").arg(metin.trimmed())};
  return {double(*m.saat), {}};
}

// Fifteen significant digits let an 11-digit identity number stored as a number come out digit for
// digit, not in exponent form, so it can be compared with the person's text.
QString hucreMetni(const QVariant& v) {
  if (!v.isValid()) return {};
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
  return v.toString().trimmed();
}

// The groups of a row read day by day whose days do not add up to their total ("GN: günler 5,
// toplam 6"); a group without a total column has nothing to disagree with.
QStringList tutmayanGunToplamlari(const std::vector<ExcelGirisi>& girisler, const ExcelSatiri& s) {
  QStringList l;
  const std::size_t n = girisler.size();
  if (!s.GunBazinda || n == 0) return l;
  for (std::size_t i = 0; i < n; ++i) {
    const ExcelGirisi& g = girisler[i];
    // A group without a kind is not stored, so a disagreement in it does not matter.
    if (g.Tur < 0 || g.ToplamKolonu <= 0) continue;
    double gunler = 0;
    // Steps through one group's column of the flat vector: with three groups, the second (i = 1)
    // reads positions 1, 4, 7 and so on, one for each day.
    for (std::size_t j = i; j < s.Gunler.size(); j += n) gunler += s.Gunler[j];
    const double toplam = s.Toplamlar[std::size_t(g.Grup)];
    // Exact comparison of doubles works here because saatDegeri lets only whole numbers through,
    // and sums of this size stay exact.
    if (gunler != toplam)
      l << QStringLiteral("%1: günler %2, toplam %3").arg(g.GrupKodu, saatYazisi(gunler), saatYazisi(toplam));
  }
  return l;
}

// Joins the row numbers the way a sentence would: 4 alone gives "4", 4 and 7 give "4 ve 7", and 4,
// 7, 9 give "4, 7 ve 9".
QString satirNumaralari(const ExcelSatiri& s) {
  QStringList l{QString::number(s.ExcelSatirNo)};
  for (int n : s.EkSatirlar) l << QString::number(n);
  if (l.size() == 1) return l.front();
  const QString son = l.takeLast();
  return l.join(QStringLiteral(", ")) + QStringLiteral(" ve ") + son;
}

QString satirAdi(const ExcelSatiri& s) { return ExcelSatirAdi(s); }

// The row's hours of the groups that feed a kind of the month against the rule of a person's
// hours: read day by day, each day over its groups and the month over its days; read as totals,
// the month over the totals.
QStringList kuralIhlalleri(const EkDersDonemBilgisi& k, const std::vector<ExcelGirisi>& girisler, const ExcelSatiri& s) {
  // Stays empty for a row read as totals, so the rule then has only the month's sum to judge.
  std::vector<qint64> gunler;
  qint64 toplam = 0;
  const std::size_t n = girisler.size();
  if (s.GunBazinda && n > 0) {
    gunler.assign(s.Gunler.size() / n, 0);
    // Position j belongs to day j / n and group j % n. The loop covers whole days only: 8 values
    // of 3 groups make 2 days, and positions 6 and 7 are left out because there is no third day to
    // add them to.
    for (std::size_t j = 0; j < gunler.size() * n; ++j)
      if (girisler[j % n].Tur >= 0) {
        gunler[j / n] += qint64(s.Gunler[j]);
        toplam += qint64(s.Gunler[j]);
      }
  } else {
    for (const ExcelGirisi& g : girisler)
      if (g.Tur >= 0) toplam += qint64(s.Toplamlar[std::size_t(g.Grup)]);
  }
  return SaatKuraliIhlalleri(k, gunler, toplam);
}

QString gunToplamiHatasi(const ExcelSatiri& s, const QStringList& tutmayan) {
  return QStringLiteral("%1: gün saatlerinin toplamı toplam saatlerle tutmuyor (%2).")
      .arg(satirAdi(s), tutmayan.join(QStringLiteral(", ")));
}

}  // namespace

// The order is a contract with KolonAyarlariniOku, which reads these texts by position. Name and
// surname both at column 1 mean that the whole name stands in one cell (TekHucreAd).
QStringList VarsayilanKolonDegerleri() {
  return {QStringLiteral("Worksheet1"), QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("7"),
          QStringLiteral("0")};
}

std::optional<QString> KolonAyarlariniOku(const QStringList& degerler, ExcelKolonAyarlari& a) {
  static const char* const adlar[] = {"Alınacak Çalışma Sayfası No", "Başlangıç Satırı Numarası", "Adı", "Soyadı",
                                      "Puantaj Başlangıç", "TC Kimlik No"};
  // Filled in place of `a` and copied over only at the end, so a refusal halfway through the boxes
  // leaves the caller's settings untouched.
  ExcelKolonAyarlari y;
  const QString sayfa = degerler.value(0).trimmed();
  y.Sayfa = sayfa.isEmpty() ? QStringLiteral("1") : sayfa;
  // Must keep the order of `adlar` from its second entry on: text i goes to hedef[i - 1] and is
  // named adlar[i] when refused.
  int* const hedef[] = {&y.BaslangicSatiri, &y.AdKolonu, &y.SoyadKolonu, &y.PuantajBaslangic, &y.TcKolonu};
  for (int i = 1; i <= 5; ++i) {
    // Only the first number is a row; the other four are columns and have the smaller limit.
    const int enCok = i == 1 ? kExcelEnCokSatir : kExcelEnCokSutun;
    const mvx::text::WholeNumber n = kolonSayisi(degerler.value(i), enCok);
    if (!n.ok())
      return QStringLiteral("\"%1\" için 0 ile %2 arasında bir sayı giriniz (%3).")
          .arg(QString::fromUtf8(adlar[i]))
          .arg(enCok)
          .arg(n.reason);
    *hedef[i - 1] = n.toInt();
  }
  // Rows count from 1, so an empty or zero start row means the first one.
  if (y.BaslangicSatiri == 0) y.BaslangicSatiri = 1;
  a = y;
  return std::nullopt;
}

// The names carry a leading blank for display; the functions that put them into messages trim it.
std::vector<ExcelGrubu> VarsayilanGruplar() {
  return {{QStringLiteral(" Gündüz"), QStringLiteral("GN"), true, 4, 0},
          {QStringLiteral(" Gece"), QStringLiteral("GC"), true, 5, 0},
          {QStringLiteral(" Hafta Sonu"), QStringLiteral("HS"), true, 6, 0}};
}

// The two-digit code is what TurSecenegiKodu reads back from the head of the text, so width and
// order must change in both together.
QString TurSecenegi(const EkDersTuru& t) {
  return QStringLiteral("%1-%2").arg(int(t.Kodu), 2, 10, QLatin1Char('0')).arg(t.Tanimi);
}

std::optional<QString> TopKolonuHatasi(const QString& grup, const QString& metin) {
  const mvx::text::WholeNumber n = kolonSayisi(metin, kExcelEnCokSutun);
  if (n.ok()) return std::nullopt;
  return QStringLiteral("%1 satırının \"Top Kol\" değeri 0 ile %2 arasında bir sayı olmalıdır (%3).")
      .arg(grup.trimmed())
      .arg(kExcelEnCokSutun)
      .arg(n.reason);
}

// A refused text and a real 0 both give 0 here; TopKolonuHatasi applies the same parse and tells
// them apart, so it has to be asked first.
int TopKolonu(const QString& metin) {
  const mvx::text::WholeNumber n = kolonSayisi(metin, kExcelEnCokSutun);
  return n.ok() ? n.toInt() : 0;
}

// Takes exactly two characters: "02-Gece" gives 2, while "2-Gece" gives 0 because "2-" is not a
// number.
int TurSecenegiKodu(const QString& hucre) {
  bool ok = false;
  const int n = hucre.left(2).trimmed().toInt(&ok);
  return ok && n > 0 ? n : 0;
}

std::vector<ExcelGirisi> ExcelGirisleri(const EkDersDonemBilgisi& k, const std::vector<ExcelGrubu>& gruplar) {
  std::vector<ExcelGirisi> l;
  // The limit of three matches ExcelSatiri::Toplamlar, which is indexed by the mapping row.
  for (std::size_t i = 0; i < gruplar.size() && i < 3; ++i) {
    const ExcelGrubu& g = gruplar[i];
    if (!g.Var) continue;
    // Grup and DetayKolonu keep the number of the mapping row even when an earlier row is skipped:
    // with the second group absent, the result holds Grup 0 and 2 with detail columns 5 and 7.
    l.push_back({int(i), g.TurKodu > 0 ? k.turSirasi(g.TurKodu) : -1, g.Kodu.trimmed(), g.ToplamKolonu, 5 + int(i)});
  }
  return l;
}

// `gruplar` must be the list `girisler` was made from, because Grup is used as an index into it.
QStringList EslesmeyenGruplar(const std::vector<ExcelGrubu>& gruplar, const std::vector<ExcelGirisi>& girisler) {
  QStringList l;
  for (const ExcelGirisi& g : girisler)
    if (g.Tur < 0) l << gruplar[std::size_t(g.Grup)].Adi.trimmed();
  return l;
}

bool HarfMi(QChar c) {
  const char16_t u = c.unicode();
  if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
  static const QString turkce = QStringLiteral("ÇçĞğİıÖöŞşÜü");
  return turkce.contains(c);
}

// For "AYŞE NUR DOĞ" with a blank, `son` true gives "AYŞE NUR" and "DOĞ", and `son` false gives
// "AYŞE" and "NUR DOĞ". Whatever follows the last letter, such as a number or a bracket, is cut
// off before the split.
std::pair<QString, QString> AdSoyadAyir(const QString& girilen, QChar ayirici, bool son) {
  // A blank separates whatever blank it is (a no-break space copied from a web page too).
  const QString metin = ayirici.isSpace() ? Cakisma::AdBicimi(girilen) : girilen;
  ayirici = ayirici.isSpace() ? QChar(u' ') : ayirici;
  int sonHarf = -1;
  for (int i = int(metin.size()) - 1; i >= 0 && sonHarf < 0; --i)
    if (HarfMi(metin[i])) sonHarf = i;
  if (sonHarf < 0) return {};
  const QString t = metin.left(sonHarf + 1);
  int konum = t.lastIndexOf(ayirici);
  // The guard matters at position 0: a start of -1 would make lastIndexOf search from the end
  // again. With only one separator the second search finds nothing and the result is an empty
  // pair.
  if (!son && konum > 0) konum = t.lastIndexOf(ayirici, konum - 1);
  if (konum < 0) return {};
  return {t.left(konum).trimmed(), t.mid(konum + 1).trimmed()};
}

// Reads the month's persons once, so that `bul` runs in memory for each workbook row. Persons
// stored after this are not seen, and namesakes come out in order of their numbers.
PersonelEslestirici::PersonelEslestirici(const Database& db, int ay) : ay_(ay) {
  for (Cursor c = db.query(QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_TckimlikNo FROM Personel_Genel "
                                          "WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
                           {ay});
       c.next();)
    kisiler_.push_back({qint32(c.value(0).toLongLong()), c.value(1).toString(), c.value(2).toString(),
                        MGenel::NullToTrimmedString(c.value(3))});
}

// Has four outcomes: matched (No set), unknown name (everything empty), several namesakes (Adaslar
// filled), or identity number not held by any of them (TcTutmuyor). At most one of these is
// signalled, and the reader builds its message from that.
PersonelEslestirici::Sonuc PersonelEslestirici::bul(const QString& ad, const QString& soyad,
                                                    const QString& tcKimlikNo) const {
  // One name as the lists show it, however it is written: every person of it is a namesake.
  std::vector<const Kisi*> bulunan;
  for (const Kisi& k : kisiler_)
    if (Cakisma::AyniAd(k.Ad, ad) && Cakisma::AyniAd(k.Soyad, soyad)) bulunan.push_back(&k);
  Sonuc r;
  if (bulunan.empty()) return r;
  const QString tc = tcKimlikNo.trimmed();
  const Kisi* secilen = nullptr;
  // A given identity number is binding even when just one person has the name: if it differs,
  // nobody is matched, so hours do not go to a person of the same name.
  if (!tc.isEmpty()) {
    // The identity number decides among all of them: the one who holds it, or nobody.
    for (const Kisi* k : bulunan)
      if (k->Tc == tc) secilen = k;
    r.TcTutmuyor = secilen == nullptr;
  } else if (bulunan.size() == 1) {
    secilen = bulunan.front();
  } else {
    for (const Kisi* k : bulunan) r.Adaslar << k->No;
  }
  if (secilen) {
    r.No = secilen->No;
    r.Kisi = Cakisma::KisiYap(secilen->No, ay_, secilen->Tc, secilen->Ad, secilen->Soyad);
  }
  return r;
}

QString OkumaHatasi(ExcelOkumaSonucu::Durum d, const QString& yol, const QString& sayfa, const QString& eskiBicim) {
  const QString ad = QFileInfo(yol).fileName();
  switch (d) {
    case ExcelOkumaSonucu::Durum::Tamam: return {};
    case ExcelOkumaSonucu::Durum::DosyaYok: return QStringLiteral("EXCEL DOSYASINI SEÇİNİZ.");
    case ExcelOkumaSonucu::Durum::Okunamadi:
      return QStringLiteral("\"%1\" okunamadı: bir Excel dosyası değil ya da açılamıyor.").arg(ad);
    case ExcelOkumaSonucu::Durum::CokBuyuk: return QStringLiteral("\"%1\" okunamayacak kadar büyük.").arg(ad);
    case ExcelOkumaSonucu::Durum::Bozuk: return QStringLiteral("\"%1\" bozuk: okunamadı.").arg(ad);
    case ExcelOkumaSonucu::Durum::SayfaYok:
      return QStringLiteral("\"%1\" dosyasında \"%2\" çalışma sayfası yok.").arg(ad, sayfa);
    case ExcelOkumaSonucu::Durum::Sifreli:
      return QStringLiteral("\"%1\" şifreli çalışma kitabı: okunamaz. Şifresini kaldırıp yeniden kaydediniz.").arg(ad);
    // When the reader could not tell the old format, the message falls back to "Excel 97'den
    // eski".
    case ExcelOkumaSonucu::Durum::EskiBicim:
      return QStringLiteral("\"%1\": %2 biçimindeki çalışma kitabı okunamaz; lütfen .xlsx olarak kaydediniz.")
          .arg(ad, eskiBicim.isEmpty() ? QStringLiteral("Excel 97'den eski") : eskiBicim);
    case ExcelOkumaSonucu::Durum::GunBloguYok:
      return QStringLiteral("Gün bazında aktarım için \"Puantaj Başlangıç\" kolon numarasını giriniz ya da "
                            "\"Toplam Saatler Aktarılsın\" seçeneğini seçiniz.");
  }
  return {};
}

ExcelOkumaSonucu ExcelDosyasiniOku(const Database& db, int ay, const EkDersDonemBilgisi& k, const ExcelKolonAyarlari& a,
                                   const std::vector<ExcelGirisi>& girisler, bool puantaj, const QString& yol,
                                   const std::function<void(int)>& ilerleme) {
  ExcelOkumaSonucu sonuc;
  if (yol.trimmed().isEmpty() || !QFileInfo(yol).isFile()) {
    sonuc.durum = ExcelOkumaSonucu::Durum::DosyaYok;
    return sonuc;
  }
  // Checked before the workbook is opened, since without a start column the day cells have no
  // place to be read from.
  if (puantaj && a.PuantajBaslangic <= 0) {
    sonuc.durum = ExcelOkumaSonucu::Durum::GunBloguYok;
    return sonuc;
  }
  const mvx::xlsx::SheetReadResult kitap = mvx::xlsx::readSheet(yol, a.Sayfa);
  switch (kitap.status) {
    case mvx::xlsx::SheetReadStatus::Ok: break;
    case mvx::xlsx::SheetReadStatus::Unreadable: sonuc.durum = ExcelOkumaSonucu::Durum::Okunamadi; return sonuc;
    case mvx::xlsx::SheetReadStatus::TooLarge: sonuc.durum = ExcelOkumaSonucu::Durum::CokBuyuk; return sonuc;
    case mvx::xlsx::SheetReadStatus::Damaged: sonuc.durum = ExcelOkumaSonucu::Durum::Bozuk; return sonuc;
    case mvx::xlsx::SheetReadStatus::NoSheet: sonuc.durum = ExcelOkumaSonucu::Durum::SayfaYok; return sonuc;
    case mvx::xlsx::SheetReadStatus::Encrypted: sonuc.durum = ExcelOkumaSonucu::Durum::Sifreli; return sonuc;
    case mvx::xlsx::SheetReadStatus::OldFormat:
      sonuc.durum = ExcelOkumaSonucu::Durum::EskiBicim;
      sonuc.eskiBicim = kitap.oldFormat;
      return sonuc;
  }
  // A reference into `kitap`, which therefore has to live until the last row is read.
  const mvx::xlsx::SheetCells& h = kitap.cells;
  const PersonelEslestirici eslestirici(db, ay);
  // Bounds the day loop below; the save has to allow for a row holding fewer days than the period.
  const int gunSayisi = std::min(k.GunSayisi, kEnFazlaGunSayisi);
  int bosSatir = 0;
  // Has no end condition of its own; the break on empty name cells is the way out. With no name
  // column set, each name reads empty, so the loop soon stops and gives no rows.
  for (int r = std::max(1, a.BaslangicSatiri);; ++r) {
    if (ilerleme) ilerleme(r);
    const QString adHucresi = a.AdKolonu > 0 ? hucreMetni(h.value(r, a.AdKolonu)) : QString();
    if (adHucresi.isEmpty()) {
      // One or two empty names in a row are skipped, as between blocks of a list; the third ends
      // the reading, and so does the first one below the last used row.
      if (++bosSatir >= 3 || r > h.lastRow()) break;
      continue;
    }
    bosSatir = 0;
    ExcelSatiri s;
    s.ExcelSatirNo = r;
    const QString tc = a.TcKolonu > 0 ? hucreMetni(h.value(r, a.TcKolonu)) : QString();
    PersonelEslestirici::Sonuc bulunan;
    if (a.TekHucreAd()) {
      std::tie(s.Adi, s.Soyadi) = AdSoyadAyir(adHucresi, u' ', true);
      bulunan = eslestirici.bul(s.Adi, s.Soyadi, tc);
      // The other split is tried only when the first one met nobody at all. Namesakes or a wrong
      // identity number count as a finding, and a second guess must not hide them.
      if (bulunan.No == 0 && bulunan.Adaslar.isEmpty() && !bulunan.TcTutmuyor) {
        const auto [ad2, soyad2] = AdSoyadAyir(adHucresi, u' ', false);
        // The second split replaces the first only if it leads to some finding; otherwise the row
        // keeps the first split for display.
        if (const PersonelEslestirici::Sonuc b = eslestirici.bul(ad2, soyad2, tc);
            b.No != 0 || !b.Adaslar.isEmpty() || b.TcTutmuyor) {
          s.Adi = ad2;
          s.Soyadi = soyad2;
          bulunan = b;
        }
      }
    } else {
      s.Adi = adHucresi;
      s.Soyadi = a.SoyadKolonu > 0 ? hucreMetni(h.value(r, a.SoyadKolonu)) : QString();
      bulunan = eslestirici.bul(s.Adi, s.Soyadi, tc);
    }
    // A name that matches nobody leaves No at 0 without a Hata here, so the row can still be
    // ticked; ExcelSatiriniKaydet is what refuses it.
    s.No = bulunan.No;
    s.Kisi = bulunan.Kisi;
    QString eslesmeHatasi;
    if (!bulunan.Adaslar.isEmpty()) {
      QStringList nolar;
      for (qint32 n : bulunan.Adaslar) nolar << QString::number(n);
      eslesmeHatasi = QStringLiteral("%1: aynı adda %2 personel var: %3; hangisi olduğu belli değil.")
                          .arg(satirAdi(s))
                          .arg(bulunan.Adaslar.size())
                          .arg(nolar.join(QStringLiteral(", ")));
    } else if (bulunan.TcTutmuyor) {
      eslesmeHatasi = QStringLiteral("%1: bu adda, T.C. kimlik numarası %2 olan personel yok.").arg(satirAdi(s), tc);
    }
    QStringList bozuk, eksi;
    // The totals are read in both modes: in day mode they are what the days are compared with at
    // the save. Refused cells count as 0, and their reason is kept only for groups that feed a
    // kind.
    for (const ExcelGirisi& g : girisler) {
      if (g.ToplamKolonu <= 0) continue;
      const HucreSaati d = saatDegeri(h, r, g.ToplamKolonu);
      s.Toplamlar[std::size_t(g.Grup)] = d.saat;
      s.Toplam += d.saat;
      if (g.Tur >= 0 && !d.red.isEmpty()) (d.eksi ? eksi : bozuk) << QStringLiteral("%1 toplamı %2").arg(g.GrupKodu, d.red);
    }
    if (puantaj) {
      s.GunBazinda = true;
      int kolon = a.PuantajBaslangic;
      s.Gunler.reserve(std::size_t(gunSayisi) * girisler.size());
      for (int gun = 0; gun < gunSayisi; ++gun)
        for (const ExcelGirisi& g : girisler) {
          // The column moves on for each group present, including those without a kind, or all
          // later days would shift. With start column 7 and three groups, day one takes columns 7
          // to 9 and day two 10 to 12.
          const HucreSaati d = saatDegeri(h, r, kolon++);
          s.Gunler.push_back(d.saat);
          if (g.Tur >= 0 && !d.red.isEmpty())
            (d.eksi ? eksi : bozuk) << QStringLiteral("%1 %2 %3").arg(
                k.Gunler[std::size_t(gun)].toString(QStringLiteral("dd.MM")), g.GrupKodu, d.red);
        }
    }
    // One reason is kept, in this order: the person, then the cells, then the rule of hours. The
    // rule comes last because refused cells were counted as 0 and would give it a wrong sum.
    if (!eslesmeHatasi.isEmpty()) {
      s.Hata = eslesmeHatasi;
      s.Secili = false;
    } else if (!bozuk.isEmpty() || !eksi.isEmpty()) {
      QStringList nedenler;
      if (!eksi.isEmpty()) nedenler << QStringLiteral("saat eksi olamaz (%1)").arg(eksi.join(QStringLiteral(", ")));
      if (!bozuk.isEmpty())
        nedenler << QStringLiteral("saatler tam sayı olmalıdır (%1)").arg(bozuk.join(QStringLiteral(", ")));
      s.Hata = QStringLiteral("Excel satır %1 (%2 %3): %4.")
                   .arg(r)
                   .arg(s.Adi, s.Soyadi)
                   .arg(nedenler.join(QStringLiteral("; ")));
      s.Secili = false;
    } else if (const QStringList asan = kuralIhlalleri(k, girisler, s); !asan.isEmpty()) {
      s.Hata = Module_EkDers::SaatKuraliMesaji(satirAdi(s), k, asan);
      s.Secili = false;
    }
    sonuc.satirlar.push_back(std::move(s));
  }
  return sonuc;
}

QString ExcelSatirAdi(const ExcelSatiri& s) {
  return QStringLiteral("Excel satır %1 (%2 %3)").arg(satirNumaralari(s)).arg(s.Adi, s.Soyadi);
}

// The first row of a person becomes the joined row and keeps its place in the order; later ones
// only add to it. Joining does not check the sum against the rule of hours, which
// ExcelSatiriniKaydet does on the result.
std::vector<ExcelSatiri> KisiyeGoreBirlestir(const std::vector<const ExcelSatiri*>& satirlar) {
  std::vector<ExcelSatiri> l;
  // Holds positions, not pointers, because `l` can move its elements when it grows.
  QHash<qint32, std::size_t> kisininSatiri;  // person -> his row in l
  QHash<qint32, QStringList> hatalar;        // person -> the reasons of his rows that cannot be stored
  for (const ExcelSatiri* s : satirlar) {
    // Number 0 means no match, so such rows are never joined: two of them may be two different
    // people.
    const auto bulunan = s->No != 0 ? kisininSatiri.constFind(s->No) : kisininSatiri.constEnd();
    if (bulunan == kisininSatiri.constEnd()) {
      if (s->No != 0) kisininSatiri.insert(s->No, l.size());
      if (s->No != 0 && !s->Hata.isEmpty()) hatalar[s->No] << s->Hata;
      l.push_back(*s);
      continue;
    }
    ExcelSatiri& t = l[*bulunan];
    t.EkSatirlar << s->ExcelSatirNo << s->EkSatirlar;
    if (!s->Hata.isEmpty()) hatalar[s->No] << s->Hata;
    for (std::size_t i = 0; i < t.Toplamlar.size(); ++i) t.Toplamlar[i] += s->Toplamlar[i];
    t.Toplam += s->Toplam;
    // Rows of different shapes cannot be added day by day. The totals have already been added at
    // this point, so the recorded reason is what keeps the half-joined row from being stored.
    if (t.GunBazinda != s->GunBazinda || t.Gunler.size() != s->Gunler.size()) {
      hatalar[s->No] << QStringLiteral("satırlar aynı biçimde okunmamış");
      continue;
    }
    for (std::size_t i = 0; i < t.Gunler.size(); ++i) t.Gunler[i] += s->Gunler[i];
  }
  for (ExcelSatiri& t : l) {
    const QStringList h = t.No != 0 ? hatalar.value(t.No) : QStringList();
    // A person with a single row keeps that row's own reason; only joined rows get the common
    // message, with the reasons of each row in it.
    if (t.EkSatirlar.isEmpty() || h.isEmpty()) continue;
    t.Hata = QStringLiteral("%1: aynı kişinin satırları birlikte kaydedilir; biri kaydedilemiyor: %2")
                 .arg(satirAdi(t), h.join(QStringLiteral(" ")));
  }
  return l;
}

// For a person with row 4 ticked, row 7 refused by the reader and row 9 unticked by the user, rows
// 4 and 7 are joined and so refused, while row 9 goes to the notes. The returned `isaretsizler`
// point at the caller's rows, which must outlive them.
KayitSecimi KayitSecimiYap(const std::vector<std::pair<const ExcelSatiri*, bool>>& satirlar) {
  // Collected in a pass of its own, because a refused row may stand above the ticked row of the
  // same person.
  QSet<qint32> isaretliKisiler;
  for (const auto& [s, isaretli] : satirlar)
    if (isaretli && s->No != 0) isaretliKisiler.insert(s->No);
  std::vector<const ExcelSatiri*> birlikte;
  KayitSecimi secim;
  for (const auto& [s, isaretli] : satirlar) {
    if (isaretli || (s->No != 0 && !s->Hata.isEmpty() && isaretliKisiler.contains(s->No)))
      birlikte.push_back(s);
    else
      secim.isaretsizler.push_back(s);
  }
  secim.kisiler = KisiyeGoreBirlestir(birlikte);
  return secim;
}

// Counts the same hours as kuralIhlalleri, leaving out groups without a kind, so that the question
// before the save concerns the hours that will be stored.
qint64 ExcelSatirSaati(const std::vector<ExcelGirisi>& girisler, const ExcelSatiri& s) {
  qint64 toplam = 0;
  const std::size_t n = girisler.size();
  if (s.GunBazinda && n > 0) {
    for (std::size_t j = 0; j < s.Gunler.size(); ++j)
      if (girisler[j % n].Tur >= 0) toplam += qint64(s.Gunler[j]);
  } else {
    for (const ExcelGirisi& g : girisler)
      if (g.Tur >= 0) toplam += qint64(s.Toplamlar[std::size_t(g.Grup)]);
  }
  return toplam;
}

// Rows 5 and 8 left unticked by the user share one closing line, "Excel satır 5, 8: işaretli
// değil."; refused rows come before it with their own reasons.
QStringList IsaretsizSatirNotlari(const std::vector<const ExcelSatiri*>& satirlar) {
  QStringList notlar, isaretsizler;
  for (const ExcelSatiri* s : satirlar) {
    if (!s->Hata.isEmpty()) notlar << s->Hata;
    else isaretsizler << QString::number(s->ExcelSatirNo);
  }
  if (!isaretsizler.isEmpty())
    notlar << QStringLiteral("Excel satır %1: işaretli değil.").arg(isaretsizler.join(QStringLiteral(", ")));
  return notlar;
}

void ExcelSatiriniKaydet(const Database& db, const Donem& donem, const EkDersDonemBilgisi& kurulum,
                         const std::vector<ExcelGirisi>& girisler, const ExcelSatiri& satir) {
  const QString rutin = QStringLiteral("SatiriKaydet");
  if (donem.Ay < 1 || donem.Ay > 12)
    throw IsHatasi(QStringLiteral("Fark dönemlerinde ek ders saatleri aktarılmaz."), rutin);
  // These refusals come before the unit of work is opened, so nothing has been written when they
  // are thrown.
  if (!satir.Hata.isEmpty()) throw IsHatasi(satir.Hata, rutin);
  if (satir.No == 0) throw IsHatasi(QStringLiteral("%1 %2: personel bulunamadı.").arg(satir.Adi, satir.Soyadi), rutin);
  const bool puantaj = satir.GunBazinda;
  if (const QStringList tutmayan = tutmayanGunToplamlari(girisler, satir); !tutmayan.isEmpty())
    throw IsHatasi(gunToplamiHatasi(satir, tutmayan), rutin);
  const int ay = donem.Ay;
  const bool ayri = AyriHesaplanir(donem);
  // Matters only when `ayri` is true: January takes the December part, otherwise the June part is
  // used.
  const int ilkKisim = ay == 1 ? kAralikKismi : kHaziranKismi;
  const QString ogrenim = OgrenimKodu(MGenel::NullToTrimmedString(
      db.lookup(QStringLiteral("SELECT Per_OgrenimDurumu FROM Personel_Genel WHERE Per_Ay = ? AND Per_Sira_No = ?"),
                {ay, satir.No})));

  // The month's record (and the earlier part's), with the hours of this row.
  EkDersDonemBilgisi k = kurulum;
  // Works on a copy, since the same set-up serves each person of the save and must not carry one
  // person's hours or rates to the next.
  k.Ay = ay;
  for (EkDersTuru& t : k.Turler) {
    t.SaatToplami = 0;
    t.GunSaatleri.assign(std::size_t(k.GunSayisi), 0);
  }
  SaatUcretleriniHesapla(k, ogrenim);
  // Copied after the rates are worked out and the hours cleared, so both parts start at zero with
  // the same hourly rates.
  EkDersDonemBilgisi once = k;
  once.Ay = ilkKisim;
  // If AyBasiGunu is 18, the days at positions 0 to 16 go to the earlier part and position 17 is
  // the first of the month. Without a split it is 0 and every day belongs to the month.
  const int ilkGun = ayri ? std::max(0, k.AyBasiGunu - 1) : 0;  // days before it belong to the earlier part
  if (puantaj) {
    const std::size_t grupSayisi = girisler.size();
    for (int gun = 0; gun < k.GunSayisi; ++gun)
      for (std::size_t i = 0; i < grupSayisi; ++i) {
        const ExcelGirisi& g = girisler[i];
        const std::size_t j = std::size_t(gun) * grupSayisi + i;
        // Skips days the row does not hold, which happens when the period is longer than the
        // number of days the reader takes.
        if (g.Tur < 0 || j >= satir.Gunler.size()) continue;
        const int saat = int(satir.Gunler[j]);
        EkDersDonemBilgisi& hedef = gun < ilkGun ? once : k;
        // Adds instead of assigning because two groups may feed the same kind. Both records keep
        // the day's position in the whole period, so each has zeros where the other has hours.
        hedef.Turler[std::size_t(g.Tur)].GunSaatleri[std::size_t(gun)] += saat;
        hedef.Turler[std::size_t(g.Tur)].SaatToplami += saat;
      }
  } else {
    // Totals carry no days and cannot be divided, so all the hours go to the month's record even
    // when the period is split.
    for (const ExcelGirisi& g : girisler)
      if (g.Tur >= 0) k.Turler[std::size_t(g.Tur)].SaatToplami += int(satir.Toplamlar[std::size_t(g.Grup)]);
  }
  // The rule of a person's hours, on what is stored (the two parts of a split period together).
  if (const QStringList asan = kuralIhlalleri(kurulum, girisler, satir); !asan.isEmpty())
    throw IsHatasi(SaatKuraliMesaji(satirAdi(satir), kurulum, asan), rutin);
  // Must follow the loops above, as the pay is the hourly rate times the finished sum of hours, in
  // kuruş.
  for (EkDersDonemBilgisi* r : {&k, &once})
    for (EkDersTuru& t : r->Turler) t.UcretToplami = (t.SaatUcreti * t.SaatToplami).kurus();

  // Opened before the first delete: it checks that the person still holds the number, and the
  // deletes and writes below stand or fall with its commit.
  Numaralama::KisiBirimi is(db, Numaralama::Kimlikle({satir.Kisi}), rutin);
  QList<int> aylar{ay};
  // In a split period the earlier part is cleared for a row read as totals too, or its old hours
  // would remain beside the new total and be counted twice.
  if (ayri) aylar << ilkKisim;
  for (int a : aylar) {
    EkdersSaatleriSil(db, a, satir.No);
    EkdersDetaylariSil(db, a, satir.No);
    EkdersHesabiSil(db, a, satir.No);
  }
  EkdersDetaylariYaz(db, k, satir.No);
  if (puantaj) EkdersSaatleriYaz(db, k, satir.No);
  // The earlier part gets records only from a row read day by day; for totals `once` holds no
  // hours.
  if (ayri && puantaj) {
    EkdersDetaylariYaz(db, once, satir.No);
    EkdersSaatleriYaz(db, once, satir.No);
  }
  is.commit();
}

ExcelKayitSonucu ExcelSatirlariniKaydet(const Database& db, const Donem& donem, const EkDersDonemBilgisi& kurulum,
                                       const std::vector<ExcelGirisi>& girisler,
                                       const std::vector<ExcelSatiri>& kisiler,
                                       const std::function<void(int, int)>& ilerleme) {
  ExcelKayitSonucu sonuc;
  // Remembers whose save is running, so that a database failure caught outside the loop can name
  // him.
  const ExcelSatiri* suanki = nullptr;
  try {
    // One unit for the whole save; each person's own unit (ExcelSatiriniKaydet's) is a savepoint
    // of it, so a refused person leaves nothing of his and the others stand or fall together.
    mvx::db::UnitOfWork is(db);
    int sira = 0;
    for (const ExcelSatiri& s : kisiler) {
      suanki = &s;
      if (ilerleme) ilerleme(++sira, int(kisiler.size()));
      // A refusal is caught inside the loop and the next person follows; a database error passes
      // through to the outer catch and ends the whole save.
      try {
        ExcelSatiriniKaydet(db, donem, kurulum, girisler, s);
        ++sonuc.kaydedilen;
      } catch (const IsHatasi& e) {
        sonuc.reddedilenler << e.mesaj();
      }
    }
    // Cleared before the commit so that a failure there is not blamed on the last person.
    suanki = nullptr;
    is.commit();
  } catch (const mvx::db::DbError& e) {
    // Persons already counted are lost with the dropped unit, so the count goes back to 0; the
    // refusals gathered so far stay in the result.
    sonuc.kaydedilen = 0;
    sonuc.hata = suanki ? ExcelSatirAdi(*suanki) + QStringLiteral(": ") + e.userMessage() : e.userMessage();
  }
  return sonuc;
}

}  // namespace Module_EkDers
