/*
 * Reads a bank's stored layout, turns its fixed-width texts into items and definitions and back,
 * and fits amounts, accounts and other values into those items. DisketDeseniOku delivers the raw
 * texts, OgeleriAyir cuts a format text into Oge values, and SigdirEkle cuts or fills a value by
 * such an Oge. OgeleriAyir and OgeYaz rely on the same column positions, as do GenelTanimlariOku
 * and GenelTanimlariYaz, so a change to one needs the same change in its partner. An unreadable
 * number in a text gives 0 instead of an error.
 */
#include "bank/DisketFormati.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/Okuyucular.h"

namespace Banka {

namespace {

using MGenel::NullToBoolean;
using MGenel::NullToCurrency;

QString metin(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// A text of digits (blanks around allowed) as a number; -1 when it is none.
int sayiOku(QStringView s) {
  // The limit inside the loop keeps n far below the int range however long the text is: 100000 is
  // still accepted, 100001 gives -1. A sign or an inner blank also gives -1.
  s = s.trimmed();
  if (s.isEmpty()) return -1;
  int n = 0;
  for (QChar c : s) {
    if (!c.isDigit()) return -1;
    n = n * 10 + c.digitValue();
    if (n > 100000) return -1;
  }
  return n;
}

struct Katalog {
  const char* baslik;  // UTF-8
  int genislik;
};

// Field n stands at index n - 1, so inserting or removing an entry would renumber the fields of
// stored layouts. An empty caption keeps the place of a number that cannot be picked.
constexpr Katalog kKisi[15] = {
    {"ADI", 12},          {"SOYADI", 13},          {"ŞUBE KODU", 12},      {"ADI SOYADI", 25},
    {"HESAP NO", 20},     {"NET ÖDENEN", 15},      {"EMEKLİ SİCİL NO", 15}, {"KURUM SİCİL NO", 15},
    {"VERGİ KİMLİK NO", 11}, {"SIRA NUMARASI", 5}, {"BORDRO AYI", 2},      {"IBAN NO", 0},
    {"", 0},              {"", 0},                 {"", 0}};
constexpr Katalog kKurum[15] = {
    {"ŞUBE KODU", 3},    {"KURUM HESAP NO", 20}, {"İŞLEM GÜNÜ", 2},      {"İŞLEM AYI", 2},
    {"İŞLEM YILI", 4},   {"ÖDEME GÜNÜ", 2},      {"ÖDEME AYI", 2},       {"ÖDEME YILI", 4},
    {"KURUM ADI", 25},   {"BORDRO TARIHI", 8},   {"ÖDEME TÜRÜ", 30},     {"BANKA FİRMA KODU", 20},
    {"AÇIKLAMA", 50},    {"", 0},                {"2", 1}};
constexpr Katalog kSonuc[15] = {
    {"WW", 2},  {"KİŞİ SAYISI", 8}, {"TOPLAM TUTAR", 18}, {"XX", 2},  {"MTRL", 4},
    {"TRY", 3}, {"DHN", 3},         {"0", 1},             {"2", 1},   {"TRL", 3},
    {"SATIR SAYISI", 8}, {"H", 1},  {"D", 1},             {"T", 1},   {"YTL", 3}};

}  // namespace

int PersonelOgeBoyu(int bankaKodu) { return bankaKodu == kZiraatBankaKodu ? kZiraatPersonelOgeBoyu : kOgeBoyu; }

int EnBuyukGenislik(int ogeBoyu) { return ogeBoyu == kZiraatPersonelOgeBoyu ? 999 : 99; }

const QStringList& KurusIsaretiAdlari() {
  static const QStringList l{QStringLiteral("Kuruş İçin Nokta"), QStringLiteral("Kuruş İçin Virgül"),
                             QStringLiteral("İşaretsiz Çıksın")};
  return l;
}

std::optional<DisketDeseni> DisketDeseniOku(const mvx::db::Database& sabitDb, int bankaNo) {
  mvx::db::Cursor c = sabitDb.query(
      QStringLiteral("SELECT Dsc_BankaNo, Dsc_Kurum_Kaydi, Dsc_KurumFormati, Dsc_KurumFormati2, Dsc_PersonelFormati, "
                     "Dsc_GenelFormatBilgileri, Dsc_SonucFormati, Dsc_Sonuc_Kaydi, Dsc_KurusIsareti "
                     "FROM DisketKayitDesenleri WHERE Dsc_BankaNo = ?"),
      {bankaNo});
  if (!c.next()) return std::nullopt;
  DisketDeseni d;
  // Values are taken by position, so these indexes must follow the column order of the SELECT.
  d.bankaNo = int(NullToCurrency(c.value(0)).toLongBankers());
  d.kurumKaydi = NullToBoolean(c.value(1));
  d.kurumFormati = metin(c.value(2));
  d.kurumFormati2 = metin(c.value(3));
  d.personelFormati = metin(c.value(4));
  d.genelFormatBilgileri = metin(c.value(5));
  d.sonucFormati = metin(c.value(6));
  d.sonucKaydi = NullToBoolean(c.value(7));
  // The range is checked on the 64-bit number, before the narrowing to int, so a huge value cannot
  // wrap into 0..2.
  const qint64 kurus = NullToCurrency(c.value(8)).toLongBankers();
  d.kurusIsareti = kurus >= KurusNokta && kurus <= KurusIsaretsiz ? int(kurus) : KurusNokta;
  return d;
}

// ---- items ---------------------------------------------------------------------------------------

int Oge::alanNo() const { return std::max(0, sayiOku(numara)); }

int Oge::kisiAlanNo() const {
  QString n = numara;
  n.remove(u' ');
  // The leading zero is tested on the text, since sayiOku would turn "01" into 1.
  if (n.isEmpty() || n.startsWith(u'0')) return 0;
  const int no = sayiOku(n);
  return no >= 1 && no <= 15 ? no : 0;
}

QList<Oge> OgeleriAyir(const QString& format, int ogeBoyu) {
  QList<Oge> l;
  // The count comes from the trimmed length, the cuts below from the stored text. With 9-character
  // items, 23 characters give lround(2.56) = 3 items, the third holding only code and ordinal; 22
  // give 2, and the last four characters are dropped.
  const qsizetype uzunluk = format.trimmed().size();
  const int adet = int(std::lround(double(uzunluk) / double(ogeBoyu)));
  // Code, ordinal, fill and direction take 3 + 2 + 1 + 1 = 7 characters; the width has the rest.
  const int genislikBoyu = ogeBoyu - 7;
  for (int k = 0; k < adet; ++k) {
    const QString s = format.mid(qsizetype(k) * ogeBoyu, ogeBoyu);
    Oge o;
    o.tur = s.isEmpty() ? QChar() : s.at(0);
    o.numara = s.mid(1, 2);
    o.sira = s.mid(3, 2);
    o.genislik = std::max(0, sayiOku(QStringView(s).mid(5, genislikBoyu)));
    const qsizetype dolguYeri = 5 + genislikBoyu;
    o.dolgu = s.size() > dolguYeri ? s.at(dolguYeri) : QChar(u' ');
    o.sagaYasli = s.size() > dolguYeri + 1 && s.at(dolguYeri + 1) == u'1';
    l.append(o);
  }
  return l;
}

// P4, ordinal 3, width 25, a blank fill and left alignment give "P4 0325 0" in 9 characters and
// "P4 03025 0" in 10.
QString OgeYaz(const QString& kod, const QString& sira, int genislik, const QString& dolgu, bool sagaYasli,
               int ogeBoyu) {
  const auto sagdan = [](const QString& s, int n) {
    return s.size() > n ? s.right(n) : s.rightJustified(n, u'0');
  };
  const QString k = kod.trimmed();
  const QString d = dolgu.isEmpty() ? QStringLiteral(" ") : dolgu.left(1);
  return (k.size() > 3 ? k.left(3) : k.leftJustified(3, u' ')) + sagdan(sira.trimmed(), 2) +
         sagdan(QString::number(std::max(0, genislik)), ogeBoyu - 7) + d + (sagaYasli ? u'1' : u'0');
}

// ---- field catalogue -----------------------------------------------------------------------------

KatalogAlani KatalogAlaniBul(QChar tur, int no) {
  if (no < 1 || no > 15) return {};
  const Katalog* t = tur == u'P' ? kKisi : tur == u'K' ? kKurum : tur == u'S' ? kSonuc : nullptr;
  if (!t) return {};
  return {QString::fromUtf8(t[no - 1].baslik), t[no - 1].genislik};
}

// ---- general-field definitions -------------------------------------------------------------------

QMap<int, GenelAlan> GenelTanimlariOku(const QString& metin) {
  QMap<int, GenelAlan> m;
  // Three characters, a code and the start of a caption, are enough, so a last record cut short is
  // still read, its missing width as 0. When a code occurs twice, the later record replaces the
  // earlier.
  for (qsizetype i = 0; i + 2 < metin.size(); i += 19) {
    const QString kayit = metin.mid(i, 19);
    QString kod = kayit.left(2).trimmed();
    if (kod.startsWith(u'G') || kod.startsWith(u'g')) kod = kod.mid(1);
    const int no = sayiOku(kod);
    const QString baslik = kayit.mid(2, 15).trimmed();
    if (no < 1 || no > 15 || baslik.isEmpty()) continue;
    m.insert(no, {baslik, std::max(0, sayiOku(QStringView(kayit).mid(17, 2)))});
  }
  return m;
}

QString GenelTanimlariYaz(const QMap<int, GenelAlan>& tanimlar) {
  int son = 0;
  for (auto it = tanimlar.cbegin(); it != tanimlar.cend(); ++it)
    if (it.key() >= 1 && it.key() <= 15 && !it.value().baslik.trimmed().isEmpty()) son = std::max(son, it.key());
  QString metin;
  for (int no = 1; no <= son; ++no) {
    const GenelAlan a = tanimlar.value(no);
    // The last two characters of "G3" and "G10" are "G3" and "10", the two forms GenelTanimlariOku
    // accepts.
    const QString kod = QStringLiteral("G%1").arg(no).right(2);
    const QString baslik = a.baslik.trimmed();
    const QString genislik = a.genislik > 0 ? QString::number(a.genislik).right(2) : QString();
    metin += kod + (baslik.size() > 15 ? baslik.right(15) : baslik.rightJustified(15, u' ')) +
             genislik.rightJustified(2, u' ');
  }
  return metin;
}

// ---- values --------------------------------------------------------------------------------------

Para YazilanTutar(const Para& tutar, int kurusIsareti) {
  // 12.3456 becomes 12.34 in form 2 and 12.35 in the others. A total must add these amounts, not
  // the raw ones, to agree with the records.
  return kurusIsareti == KurusIsaretsiz ? tutar.truncate(2) : tutar.roundHalfAwayFromZero(2);
}

char* TutarYaz(const Para& tutar, int kurusIsareti, char* out) {
  const Para yazilan = YazilanTutar(tutar, kurusIsareti);
  if (kurusIsareti == KurusIsaretsiz) {  // whole kuruş, the sign kept
    const qint64 kurus = yazilan.tenThousandths() / 100;
    // Negated as unsigned, which cannot overflow. The digits are then written backwards from the
    // end of the buffer, whose 20 places hold the longest 64-bit number; the do loop gives a zero
    // amount its "0".
    quint64 kalan = kurus < 0 ? 0 - quint64(kurus) : quint64(kurus);
    char rakamlar[20];
    char* r = std::end(rakamlar);
    do {
      *--r = char('0' + kalan % 10);
      kalan /= 10;
    } while (kalan != 0);
    if (kurus < 0) *out++ = '-';
    return std::copy(r, std::end(rakamlar), out);
  }
  char* son = yazilan.writeCText(out, 2);
  // With two decimals the separator stands three characters before the end.
  if (kurusIsareti == KurusVirgul) son[-3] = ',';
  return son;
}

QString TutarYaz(const Para& tutar, int kurusIsareti) {
  char metin[Para::kCTextMax];
  return QString::fromLatin1(metin, TutarYaz(tutar, kurusIsareti, metin) - metin);
}

QString ZiraatHesapNo(const QString& hesapNo, const QString& subeKodu) {
  const QString h = hesapNo.trimmed();
  if (h.isEmpty()) return QString(19, u' ');
  // Branch "0123" and account "12345" give "0123", "00000012345" and "0000": 4 + 11 + 4 = 19
  // characters.
  if (h.size() < 16) return subeKodu + h.rightJustified(11, u'0') + QStringLiteral("0000");
  const QString son = h.right(16);
  // "1234567890123456" gives "1234", "000", "56789012" and "3456".
  return son.left(4) + QStringLiteral("000") + son.mid(4, 8) + son.right(4);
}

QString Sigdir(const QString& deger, const Oge& oge) {
  QString s;
  SigdirEkle(s, deger, oge);
  return s;
}

namespace {
// Width 3 turns "ABCDE" into "CDE" right-aligned and "ABC" left-aligned, and "7" with fill "0"
// into "007" or "700". The right-aligned branch grows kayit before it reads deger, so deger must
// not be a view into kayit.
template <class Metin>
void sigdirEkle(QString& kayit, Metin deger, const Oge& o) {
  const qsizetype n = std::max(0, o.genislik);
  if (deger.size() > n) {
    kayit += o.sagaYasli ? deger.right(n) : deger.left(n);
  } else if (o.sagaYasli) {
    kayit.resize(kayit.size() + n - deger.size(), o.dolgu);
    kayit += deger;
  } else {
    kayit += deger;
    kayit.resize(kayit.size() + n - deger.size(), o.dolgu);
  }
}
}  // namespace

void SigdirEkle(QString& kayit, QStringView deger, const Oge& o) { sigdirEkle(kayit, deger, o); }
void SigdirEkle(QString& kayit, QLatin1StringView deger, const Oge& o) { sigdirEkle(kayit, deger, o); }

}  // namespace Banka
