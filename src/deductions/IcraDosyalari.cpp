/*
 * Loads a person's garnishment and alimony files of a month from Personel_Icra, works out their
 * slots, shares and totals, and writes them back with the sums and the alimony frame of
 * Personel_Genel. File reads go through AyinDosyalari, which returns one flat list with a range
 * for each person. KisiBilgileriniOku builds the entry's data on such a read and keeps it as a
 * Saklanan snapshot. Kaydet needs that snapshot back, to compare it with a fresh read before it
 * replaces the rows. The remaining functions are plain calculations on the lists and the filling
 * of a sheet.
 */
#include "deductions/IcraDosyalari.h"

#include <QSet>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/Iban.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "common/Oran.h"
#include "deductions/KesintiKaynaklari.h"
#include "engine/Icra.h"
#include "platform/db/Schema.h"
#include "platform/db/TextPool.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace Icra {

namespace {

// dosyaOku takes the columns by position (Per_icraTipi is 2, Per_secili 3, Per_icravergino 16), so
// this order, that of kListeSutunlari and the reader's indexes must change together. The shorter
// list puts NULL in an unused place instead of dropping it, which keeps the later positions the
// same.
const QString kSutunlar = QStringLiteral(
    "Per_Sira_No, Per_Icra_No, Per_icraTipi, Per_secili, Per_Icra_DaiKod, Per_Icra_Dairesi, Per_Icra_Dosya_No, "
    "Per_Karsi_Saymanlik_Kodu, Per_Toplam_Tutar, Per_KesilecekOran1, Per_KesilecekOran2, Per_Taahhut_Tutari, "
    "Per_Taksit_Sayisi, Per_Toplam_Kesilen, Per_Bu_Ay_Kesilen, Per_icraibanno, Per_icravergino");
// The same places with only what the printed lines take; the others stay empty in the file read.
const QString kListeSutunlari = QStringLiteral(
    "Per_Sira_No, Per_Icra_No, Per_icraTipi, Per_secili, NULL, Per_Icra_Dairesi, Per_Icra_Dosya_No, "
    "NULL, Per_Toplam_Tutar, NULL, NULL, Per_Taahhut_Tutari, "
    "NULL, Per_Toplam_Kesilen, NULL, Per_icraibanno, Per_icravergino");

// The file columns as the common readers read them (texts trimmed). The texts that repeat from file
// to file (kinds, offices, their accounts and tax numbers) come from `havuz`.
int tamSayi(const mvx::db::Cursor& c, int i) { return int(MGenel::NullToCurrency(c, i).wholePart()); }

// The tick of the file (Per_secili "1").
bool seciliMi(const mvx::db::Cursor& c, mvx::db::TextPool& havuz) {
  return MGenel::NullToTrimmedString(c, 3, havuz) == QLatin1String("1");
}

// `tam`: every column. Otherwise only what a list's line of the file takes (kListeSutunlari's Null
// places are never read): a garnishment file's office, file number, total, paid, IBAN and tax
// number; an alimony file's office, file number and monthly amount; a file of another kind, which
// no line takes, is std::nullopt. The tick is read by the caller (seciliMi).
std::optional<Dosya> dosyaOku(const mvx::db::Cursor& c, mvx::db::TextPool& havuz, bool tam, bool secili) {
  Dosya d;
  d.tip = MGenel::NullToTrimmedString(c, 2, havuz);
  const bool icra = d.icra(), nafaka = d.tip == kNafaka;
  if (!tam && !icra && !nafaka) return std::nullopt;
  d.no = tamSayi(c, 1);
  d.secili = secili;
  d.daire = MGenel::NullToTrimmedString(c, 5, havuz);
  d.dosyaNo = MGenel::NullToTrimmedString(c, 6);
  if (tam || icra) {
    d.toplamTutar = MGenel::NullToCurrency(c, 8);
    d.toplamKesilen = MGenel::NullToCurrency(c, 13);
    d.iban = MGenel::NullToTrimmedString(c, 15, havuz);
    d.vergiNo = MGenel::NullToTrimmedString(c, 16, havuz);
  }
  if (tam || nafaka) d.taahhut = MGenel::NullToCurrency(c, 11);
  if (tam) {
    d.daireKodu = MGenel::NullToTrimmedString(c, 4, havuz);
    d.karsiSaymanlik = MGenel::NullToTrimmedString(c, 7, havuz);
    d.oran = {tamSayi(c, 9), tamSayi(c, 10)};
    d.taksit = tamSayi(c, 12);
    d.buAyKesilen = MGenel::NullToCurrency(c, 14);
  }
  return d;
}

// Null for a blank text.
QVariant metinVeyaNull(const QString& metin) {
  const QString t = metin.trimmed();
  return t.isEmpty() ? QVariant() : QVariant(t);
}

QString tutarMetni(const Para& p) { return p.toRegionalText(2, false); }

}  // namespace

// Keeps "no rate" apart from "not readable": "", "0", "0/0" and "00 / 0" give a default Oran,
// while a text that oranCoz cannot read gives std::nullopt. A caller has to test for std::nullopt
// before it uses the value.
std::optional<Oran> OranCoz(const QString& metin) {
  const QString t = metin.trimmed();
  if (t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("0/0")) return Oran{};
  static const QRegularExpression hicbiri(QStringLiteral("^0+\\s*/\\s*0+$"));
  if (hicbiri.match(t).hasMatch()) return Oran{};
  const std::optional<mvx::common::Oran> o = mvx::common::oranCoz(t);
  if (!o) return std::nullopt;
  return Oran{o->pay, o->payda};
}

QString OranMetni(const Oran& oran) { return QStringLiteral("%1/%2").arg(oran.pay).arg(oran.payda); }

QString IbanDuzelt(const QString& metin) { return Iban::TRsizSaklananBicim(metin); }

// Drops the country letters after the text is simplified, so a text that simplifies to "TR050001"
// is shown as "050001". A text without them comes back simplified but whole.
QString IbanGirisMetni(const QString& iban) {
  const QString t = Iban::Sadelestir(iban);
  return t.startsWith(QLatin1String("TR")) ? t.mid(2) : t;
}

QString IbanAlanAdi(int sira) { return QStringLiteral("%1. icra dosyasının İban No").arg(sira); }

// The tick, the kind and the file number are not looked at, so a line that is only ticked still
// counts as blank and is not saved. The two halves of the rate are tested separately, so a
// half-entered rate such as 1/0 keeps the file from being blank.
bool Dosya::bos() const {
  return daireKodu.trimmed().isEmpty() && daire.trimmed().isEmpty() && dosyaNo.trimmed().isEmpty() &&
         karsiSaymanlik.trimmed().isEmpty() && toplamTutar.isZero() && !oran.var() && oran.pay == 0 &&
         oran.payda == 0 && taahhut.isZero() && taksit == 0 && toplamKesilen.isZero() && buAyKesilen.isZero() &&
         iban.trimmed().isEmpty() && vergiNo.trimmed().isEmpty();
}

bool SlotAlir(const Dosya& d) { return Hesaplama::IcraSlotuAlir(d.icra(), d.secili, d.toplamTutar, d.toplamKesilen); }

// The result runs parallel to the input: 0 for a file without a slot, otherwise its slot number
// from 1. Only files that take a slot move the counter, so takes, does not, takes gives 1, 0, 2.
// Once kSlotSayisi slots are given out, later files get 0 even if they would qualify, which makes
// the order of the files matter.
QList<int> Slotlar(const QList<Dosya>& dosyalar) {
  QList<int> slotlar;
  int sira = 0;
  for (const Dosya& d : dosyalar) slotlar << (sira < kSlotSayisi && SlotAlir(d) ? ++sira : 0);
  return slotlar;
}

// Splits the amount in proportion to the monthly amounts. `paylar` must be at least as long as
// `aylik`; if it is shorter, the loop ends before the last file and the remainder is given to
// nobody.
void NafakaPaylari(const Para& nafaka, std::span<const Para> aylik, std::span<Para> paylar) {
  Para toplamTaahhut;
  for (const Para& p : aylik) toplamTaahhut += p;
  Para dagitilan;
  for (size_t i = 0; i < aylik.size() && i < paylar.size(); ++i) {
    Para pay;
    // The last file takes what is left instead of its own rounded share, so the shares add up to
    // the amount exactly: 100.00 over three equal files gives 33.33, 33.33 and 33.34. When the
    // monthly amounts add up to zero the division is skipped, the earlier files get nothing and
    // the last one gets the whole amount.
    if (i == aylik.size() - 1) {
      pay = nafaka - dagitilan;
    } else if (!toplamTaahhut.isZero()) {
      pay = Para::fromDoubleBankers(nafaka.toDouble() * aylik[i].toDouble() / toplamTaahhut.toDouble())
                .roundHalfAwayFromZero(2);
    }
    dagitilan += pay;
    paylar[i] = pay;
  }
}

// Every file passed in weighs by its `taahhut`, ticked or not, so the caller decides which files
// share. The result list is given its full size first because the other overload writes into its
// elements in place.
QList<Para> NafakaPaylari(const Para& nafaka, const QList<Dosya>& dosyalar) {
  std::vector<Para> aylik;
  aylik.reserve(size_t(dosyalar.size()));
  for (const Dosya& d : dosyalar) aylik.push_back(d.taahhut);
  QList<Para> paylar(dosyalar.size());
  NafakaPaylari(nafaka, aylik, std::span<Para>(paylar.data(), size_t(paylar.size())));
  return paylar;
}

QList<Dosya> DosyalariOku(const mvx::db::Database& db, qint32 kisiNo, int ay) {
  const DosyaTablosu t = AyinDosyalari(db, ay, Okuma::Tam, kisiNo);
  const std::span<const Dosya> d = t.kisi(kisiNo);
  // Copied out, because the span points into `t`, which ends with this function.
  return QList<Dosya>(d.begin(), d.end());
}

// The binary search relies on the ranges being in ascending person order with one range for each
// person, as AyinDosyalari builds them. A person without files gives an empty span. The span
// points into this table, so it must not be used after the table is gone.
std::span<const Dosya> DosyaTablosu::kisi(qint32 kisiNo) const {
  const auto it = std::lower_bound(kisiler_.begin(), kisiler_.end(), kisiNo,
                                   [](const Aralik& a, qint32 no) { return a.kisi < no; });
  if (it == kisiler_.end() || it->kisi != kisiNo) return {};
  return std::span<const Dosya>(dosyalar_.data() + it->ilk, it->son - it->ilk);
}

DosyaTablosu AyinDosyalari(const mvx::db::Database& db, int ay, Okuma okuma, std::optional<qint32> kisiNo) {
  const bool sadeceSecili = okuma == Okuma::SeciliSatirlar;
  QString sql =
      QStringLiteral("SELECT %1 FROM Personel_Icra WHERE Per_Ay = ?").arg(sadeceSecili ? kListeSutunlari : kSutunlar);
  mvx::db::Params p{ay};
  if (kisiNo) {
    sql += QStringLiteral(" AND Per_Sira_No = ?");
    p.add(*kisiNo);
  }
  // The rowid settles the order of files that share a number, so repeated reads of the same rows
  // agree; slot numbers are handed out in this order.
  sql += QStringLiteral(" ORDER BY Per_Sira_No, Per_Icra_No, rowid");
  DosyaTablosu t;
  // Runs parallel to t.dosyalar_: both grow only after a file has been accepted, so a skipped row
  // leaves no gap in either.
  std::vector<qint32> kisiler;  // the person of each file
  mvx::db::TextPool havuz;
  for (mvx::db::Cursor c = db.query(sql, p); c.next();) {
    // A file that is not ticked is passed over before the rest of its row is read.
    const bool secili = seciliMi(c, havuz);
    if (sadeceSecili && !secili) continue;
    std::optional<Dosya> d = dosyaOku(c, havuz, !sadeceSecili, secili);
    if (!d) continue;
    kisiler.push_back(qint32(MGenel::NullToCurrency(c, 0).wholePart()));
    t.dosyalar_.push_back(std::move(*d));
  }
  // The rows come ordered by person; a person number stored once as a number and once as a text
  // sorts apart, so the files are put together by the number read.
  if (!std::is_sorted(kisiler.begin(), kisiler.end())) {
    std::vector<size_t> sira(kisiler.size());
    std::iota(sira.begin(), sira.end(), size_t(0));
    // The sort has to be stable to keep each person's files in the order read. Persons 5, 9, 5
    // give the index order 0, 2, 1, which brings the two files of person 5 together, first one
    // first. Each index occurs once, so the files can be moved rather than copied.
    std::stable_sort(sira.begin(), sira.end(), [&](size_t a, size_t b) { return kisiler[a] < kisiler[b]; });
    std::vector<Dosya> dosyalar;
    std::vector<qint32> siraliKisiler;
    dosyalar.reserve(sira.size());
    siraliKisiler.reserve(sira.size());
    for (size_t i : sira) {
      dosyalar.push_back(std::move(t.dosyalar_[i]));
      siraliKisiler.push_back(kisiler[i]);
    }
    t.dosyalar_ = std::move(dosyalar);
    kisiler = std::move(siraliKisiler);
  }
  // Builds one half-open range for each run of equal persons: 5, 5, 9 becomes person 5 from 0 up
  // to 2 and person 9 from 2 up to 3. A person whose files were not adjacent would get two ranges,
  // and the lookup would find only one of them.
  for (size_t i = 0; i < kisiler.size(); ++i) {
    if (t.kisiler_.empty() || t.kisiler_.back().kisi != kisiler[i])
      t.kisiler_.push_back({kisiler[i], quint32(i), quint32(i)});
    t.kisiler_.back().son = quint32(i + 1);
  }
  return t;
}

// An empty result means that the file has no slot or that the index lies outside the list, which
// is not the same as a slot with zero deducted. Slots count from 1 and the array from 0, so slot 2
// reads buAy[1].
std::optional<Para> KisiBilgileri::buAyKesilen(int i) const {
  const int s = i >= 0 && i < slotlar.size() ? slotlar.at(i) : 0;
  if (s < 1) return std::nullopt;
  return buAy[size_t(s - 1)];
}

// A file without a slot counts as zero deducted this month: a total of 1000 with 300 paid before
// and 100 this month leaves 600. The index must be a valid one, as it goes straight to icra.at.
Para KisiBilgileri::kalan(int i) const {
  const Dosya& d = icra.at(i);
  return d.toplamTutar - (buAyKesilen(i).value_or(Para()) + d.toplamKesilen);
}

namespace {

// The alimony frame's columns of Personel_Genel, in NafakaBilgisi's order.
const char* const kNafakaSutunlari[] = {"Per_NafakaDaireKodu", "Per_NafakaDairesi", "Per_NafakaDosyaNo",
                                        "Per_NafakaKarsiSaymanlikNo"};

}  // namespace

namespace {

// The columns of the person's month row a save writes: the four sums, then the alimony frame's
// columns (every payroll database has them: the data check adds them).
QStringList satirSutunlari() {
  QStringList s{QStringLiteral("Per_Icra_Top"), QStringLiteral("Per_Icra_Odenen"), QStringLiteral("Per_Icra"),
                QStringLiteral("Per_Nafaka")};
  for (const char* n : kNafakaSutunlari) s << QString::fromLatin1(n);
  return s;
}

}  // namespace

Saklanan SaklananiOku(const mvx::db::Database& db, qint32 kisiNo, int ay) {
  Saklanan s;
  // Read before the files and the row: a renumbering that happens during the reads below then
  // leaves an older value in the snapshot, and Kaydet can notice the difference.
  s.kusak = Numaralama::Kusak(db);
  s.dosyalar = DosyalariOku(db, kisiNo, ay);
  const QStringList sutunlar = satirSutunlari();
  const QList<QVariantList> satir =
      Cakisma::Satirlar(db, QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?")
                                .arg(sutunlar.join(QStringLiteral(", "))),
                        {kisiNo, ay});
  // An empty `satir` means that the person has no row in the month, and `kisi` is then left unset.
  // Kaydet chooses its way of saving by these two.
  if (!satir.isEmpty()) {
    s.satir = satir.front();
    s.kisi = Cakisma::KisiOku(db, kisiNo, ay);
  }
  return s;
}

KisiBilgileri KisiBilgileriniOku(const mvx::db::Database& db, qint32 kisiNo, int ay) {
  KisiBilgileri b;
  // A month outside 1 to 23 gives the default result without a query.
  if (ay < 1 || ay > 23) return b;
  b.saklanan = SaklananiOku(db, kisiNo, ay);
  for (const Dosya& d : b.saklanan.dosyalar) (d.icra() ? b.icra : b.nafaka) << d;
  // Slots are worked out on the garnishment list alone, so their indexes match b.icra and not the
  // mixed list of the snapshot.
  b.slotlar = Slotlar(b.icra);

  // The amounts are copied to b.buAy by position and buAyKesilen reads slot s at s - 1, so the
  // slot names must stay first and in ascending order, here and in `ek`.
  QStringList ad{QStringLiteral("Per_Icra1"), QStringLiteral("Per_Icra2"), QStringLiteral("Per_Icra3"),
                 QStringLiteral("Per_Icra4"), QStringLiteral("Per_Icra5"), QStringLiteral("Per_Icra6"),
                 QStringLiteral("Per_Nafaka")};
  QStringList ek{QStringLiteral("IcraKesintisi1"), QStringLiteral("IcraKesintisi2"), QStringLiteral("IcraKesintisi3"),
                 QStringLiteral("IcraKesintisi4"), QStringLiteral("IcraKesintisi5"), QStringLiteral("IcraKesintisi6"),
                 QStringLiteral("NafakaKesintisi")};
  const Kesintiler::SonucToplayici t(db, ay, Kesintiler::AyinOdemeleri(db, ay), ad, ek, Kesintiler::SatirKosulu::Hepsi,
                                     kisiNo);
  const std::span<const Para> v = t.kisi(kisiNo);
  for (size_t i = 0; i < b.buAy.size(); ++i) b.buAy[i] = v[i];

  // The frame's columns are appended after these four and are read below as places 4 to 7, in the
  // order of kNafakaSutunlari.
  QStringList sutunlar{QStringLiteral("Per_Ad"), QStringLiteral("Per_Soyad"), QStringLiteral("Per_TcKimlikNo"),
                       QStringLiteral("Per_Nafaka")};
  for (const char* s : kNafakaSutunlari) sutunlar << QString::fromLatin1(s);
  mvx::db::Cursor c = db.query(QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?")
                                   .arg(sutunlar.join(QStringLiteral(", "))),
                               {kisiNo, ay});
  if (c.next()) {
    b.kisiVar = true;
    b.adSoyad = MGenel::NullToTrimmedString(c.value(0)) + u' ' + MGenel::NullToTrimmedString(c.value(1));
    b.tcKimlikNo = MGenel::NullToTrimmedString(c.value(2));
    b.nafakaBilgisi.tutar = MGenel::NullToCurrency(c.value(3));
    b.nafakaBilgisi.daireKodu = MGenel::NullToTrimmedString(c.value(4));
    b.nafakaBilgisi.daire = MGenel::NullToTrimmedString(c.value(5));
    b.nafakaBilgisi.dosyaNo = MGenel::NullToTrimmedString(c.value(6));
    b.nafakaBilgisi.karsiSaymanlik = MGenel::NullToTrimmedString(c.value(7));
  }
  return b;
}

// The two kinds are counted differently: a garnishment file goes into its three sums whether it is
// ticked or not, an alimony file only when ticked. Garnishment totals of 1000 ticked and 500
// unticked therefore give 1500.
Toplamlar ToplamlariBul(const QList<Dosya>& icra, const QList<Dosya>& nafaka) {
  Toplamlar t;
  for (const Dosya& d : icra) {
    if (d.bos()) continue;
    t.icraToplam += d.toplamTutar;
    t.icraOdenen += d.toplamKesilen;
    t.icraTaahhut += d.taahhut;
  }
  // The salary deducts the monthly amounts of the ticked alimony files only: a closed file counts
  // for nothing.
  for (const Dosya& d : nafaka)
    if (!d.bos() && d.secili) t.nafaka += d.taahhut;
  return t;
}

namespace {

// The writing part of Kaydet, inside its unit of work.
void dosyalariYaz(const mvx::db::Database& db, qint32 kisiNo, int ay, const QList<Dosya>& icra,
                  const QList<Dosya>& nafaka, const NafakaBilgisi& nafakaBilgisi, const Toplamlar& t) {
  // The person's files of the month are replaced as a whole, so this must stay in the same unit of
  // work as the inserts: a failure in between would otherwise lose them. Numbers are given anew
  // from 1, garnishment files first and alimony files after them, and a blank file takes none. Two
  // garnishment files and one alimony file become 1, 2 and 3, so a file number read before a save
  // may name another file after it.
  db.execute(QStringLiteral("DELETE FROM Personel_Icra WHERE Per_Ay = ? AND Per_Sira_No = ?"), {ay, kisiNo});
  int no = 0;
  for (const Dosya& d : icra) {
    if (d.bos()) continue;
    db.execute(QStringLiteral("INSERT INTO Personel_Icra (Per_Sira_No, Per_Ay, Per_Icra_No, Per_icraTipi, Per_secili, "
                              "Per_Icra_DaiKod, Per_Icra_Dairesi, Per_Icra_Dosya_No, Per_Karsi_Saymanlik_Kodu, "
                              "Per_Toplam_Tutar, Per_KesilecekOran1, Per_KesilecekOran2, Per_Taksit_Sayisi, "
                              "Per_Taahhut_Tutari, Per_Toplam_Kesilen, Per_Bu_Ay_Kesilen, Per_icraibanno, "
                              "Per_icravergino) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {kisiNo, ay, ++no, kIcra, d.secili ? QStringLiteral("1") : QStringLiteral("0"), d.daireKodu.trimmed(),
                d.daire.trimmed(), d.dosyaNo.trimmed(), d.karsiSaymanlik.trimmed(), QVariant::fromValue(d.toplamTutar),
                d.oran.pay, d.oran.payda, d.taksit, QVariant::fromValue(d.taahhut), QVariant::fromValue(d.toplamKesilen),
                QVariant::fromValue(d.buAyKesilen), metinVeyaNull(IbanDuzelt(d.iban)), metinVeyaNull(d.vergiNo)});
  }
  for (const Dosya& d : nafaka) {
    if (d.bos()) continue;
    // An alimony row carries only the monthly amount and this month's deduction; a total, rate,
    // instalment count, paid sum, IBAN or tax number held in the file is not written.
    db.execute(QStringLiteral("INSERT INTO Personel_Icra (Per_Sira_No, Per_Ay, Per_Icra_No, Per_icraTipi, Per_secili, "
                              "Per_Icra_DaiKod, Per_Icra_Dairesi, Per_Icra_Dosya_No, Per_Karsi_Saymanlik_Kodu, "
                              "Per_Taahhut_Tutari, Per_Bu_Ay_Kesilen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {kisiNo, ay, ++no, kNafaka, d.secili ? QStringLiteral("1") : QStringLiteral("0"), d.daireKodu.trimmed(),
                d.daire.trimmed(), d.dosyaNo.trimmed(), d.karsiSaymanlik.trimmed(), QVariant::fromValue(d.taahhut),
                QVariant::fromValue(d.buAyKesilen)});
  }

  QStringList atamalar{QStringLiteral("Per_Icra_Top = ?"), QStringLiteral("Per_Icra_Odenen = ?"),
                       QStringLiteral("Per_Icra = ?"), QStringLiteral("Per_Nafaka = ?")};
  mvx::db::Params p{QVariant::fromValue(t.icraToplam), QVariant::fromValue(t.icraOdenen),
                    QVariant::fromValue(t.icraTaahhut), QVariant::fromValue(t.nafaka)};
  // Paired by index with kNafakaSutunlari in the loop below, so both lists must keep the same
  // order.
  const QString nafakaMetinleri[] = {nafakaBilgisi.daireKodu, nafakaBilgisi.daire, nafakaBilgisi.dosyaNo,
                                     nafakaBilgisi.karsiSaymanlik};
  for (size_t i = 0; i < std::size(kNafakaSutunlari); ++i) {
    atamalar << QString::fromLatin1(kNafakaSutunlari[i]) + QStringLiteral(" = ?");
    p.add(nafakaMetinleri[i].trimmed());
  }
  // Added last, because the WHERE placeholders come after those of the assignments.
  p.add(kisiNo).add(ay);
  db.execute(QStringLiteral("UPDATE Personel_Genel SET %1 WHERE Per_Sira_No = ? AND Per_Ay = ?")
                 .arg(atamalar.join(QStringLiteral(", "))),
             p);
}

}  // namespace

NafakaBilgisi KaydedilecekNafakaCercevesi(const NafakaBilgisi& girilen, const QList<Dosya>& nafaka,
                                          const QList<Dosya>& yuklenen) {
  auto bos = [](const QString& m) { return m.trimmed().isEmpty(); };
  // Compares the four texts trimmed, so spaces around a text do not turn a file's frame into one
  // typed by hand.
  auto ayni = [](const NafakaBilgisi& n, const Dosya& d) {
    return n.daireKodu.trimmed() == d.daireKodu.trimmed() && n.daire.trimmed() == d.daire.trimmed() &&
           n.dosyaNo.trimmed() == d.dosyaNo.trimmed() && n.karsiSaymanlik.trimmed() == d.karsiSaymanlik.trimmed();
  };
  // Looks at the four frame texts only: a file with just an amount has nothing to offer the frame
  // and must not match it.
  const auto dosyaBos = [&](const Dosya& d) {
    return bos(d.daireKodu) && bos(d.daire) && bos(d.dosyaNo) && bos(d.karsiSaymanlik);
  };
  // The frame follows the files when it holds nothing typed of its own: it is empty, or it names a
  // file that is no longer deducted (closed, or gone from the entry since it was loaded).
  const bool bosCerceve = bos(girilen.daireKodu) && bos(girilen.daire) && bos(girilen.dosyaNo) && bos(girilen.karsiSaymanlik);
  bool dosyayiIzler = bosCerceve;
  if (!dosyayiIzler) {
    bool acikDosyada = false, eskiDosyada = false;
    for (const Dosya& d : nafaka) {
      if (dosyaBos(d) || !ayni(girilen, d)) continue;
      (d.secili ? acikDosyada : eskiDosyada) = true;
    }
    for (const Dosya& d : yuklenen)
      if (!dosyaBos(d) && ayni(girilen, d)) eskiDosyada = true;
    // A frame naming file A follows the files once A is unticked or missing from the entry. It
    // stays if a ticked file still carries the same texts, even when A was also among the loaded
    // ones. Texts that match no file at all were typed by hand and stay too.
    dosyayiIzler = eskiDosyada && !acikDosyada;
  }
  if (!dosyayiIzler) return girilen;
  NafakaBilgisi n = girilen;
  n.daireKodu = n.daire = n.dosyaNo = n.karsiSaymanlik = QString();
  // The first ticked file with a text fills the frame. If there is none, the four texts stay
  // empty; the amount keeps its entered value either way.
  for (const Dosya& d : nafaka) {
    if (!d.secili || dosyaBos(d)) continue;
    n.daireKodu = d.daireKodu.trimmed();
    n.daire = d.daire.trimmed();
    n.dosyaNo = d.dosyaNo.trimmed();
    n.karsiSaymanlik = d.karsiSaymanlik.trimmed();
    break;
  }
  return n;
}

KayitSonucu Kaydet(const mvx::db::Database& db, qint32 kisiNo, int ay, const QList<Dosya>& icra,
                   const QList<Dosya>& nafaka, const NafakaBilgisi& nafakaBilgisi, const Saklanan& yuklenen,
                   const Cakisma::Soru& soru) {
  // Every garnishment file's IBAN a valid one (an older stored text the entry loaded stays).
  {
    QSet<QString> yuklenenler;
    // Collected in the one stored form, so an old IBAN that was merely spaced differently still
    // counts as loaded. The set covers all files of the person, so such a text may also move from
    // one file to another.
    for (const Dosya& d : yuklenen.dosyalar) yuklenenler.insert(IbanDuzelt(d.iban));
    int sira = 0;
    for (const Dosya& d : icra) {
      if (d.bos()) continue;
      // Counts filled files only, as dosyalariYaz does, so the number in the message is the one
      // the file would be saved under.
      ++sira;
      const QString iban = IbanDuzelt(d.iban);
      if (iban.isEmpty() || yuklenenler.contains(iban)) continue;
      if (const QString hata = Iban::GirisHatasi(IbanAlanAdi(sira), iban); !hata.isEmpty())
        throw IsHatasi(hata, QStringLiteral("frmIcraGirisi:CmdSave_Click"));
    }
  }
  try {
    KayitSonucu sonuc;
    sonuc.toplamlar = ToplamlariBul(icra, nafaka);
    // The entry loaded a month row that is no longer there: nothing to save the files with.
    const bool satirliYuklendi = !yuklenen.satir.isEmpty();
    // True only if a row was loaded and is now missing. An entry loaded without a row is never
    // "gone" and goes on to the numaraBos check.
    auto gitti = [&](const Saklanan& s) { return satirliYuklendi && s.satir.isEmpty(); };
    if (gitti(SaklananiOku(db, kisiNo, ay))) {
      sonuc.satirYok = true;
      return sonuc;
    }
    auto oku = [&] { return SaklananiOku(db, kisiNo, ay); };
    // A vanished row is not reported as a difference. It is left to `yaz`, which then returns
    // false and writes nothing.
    auto farkli = [&](const Saklanan& a, const Saklanan& b) { return !gitti(a) && !(a == b); };
    auto yaz = [&](const Saklanan& saklanan) {
      if (gitti(saklanan)) return false;
      // The frame is compared with the files the entry loaded, not with the fresh read in
      // `saklanan`, because what counts is which files were closed or removed in this entry.
      dosyalariYaz(db, kisiNo, ay, icra, nafaka, KaydedilecekNafakaCercevesi(nafakaBilgisi, nafaka, yuklenen.dosyalar), sonuc.toplamlar);
      return true;
    };
    const QString rutin = QStringLiteral("frmIcraGirisi:CmdSave_Click");
    // The files of the person loaded with his row are written only while that row is still his.
    // Loaded without a month row, they are written only while the number still holds nobody in the
    // month and no number moved since (a renumbering carries a number's files to its new holder):
    // checked before any question and again inside the unit of work, which is then a checked one.
    const auto numaraBos = [&] {
      if (Numaralama::Kusak(db) != yuklenen.kusak) throw Numaralama::NumaraKaydi({}, rutin);
      return SaklananiOku(db, kisiNo, ay).satir.isEmpty();
    };
    const Cakisma::Sonuc s =
        satirliYuklendi && yuklenen.kisi
            ? Cakisma::KisiKaydet(db, *yuklenen.kisi, {&db}, yuklenen, oku, farkli, soru, yaz, rutin)
            : Cakisma::detay::Kaydet({&db}, yuklenen, oku, farkli, soru, yaz, rutin, numaraBos, &db);
    sonuc.kaydedildi = s == Cakisma::Sonuc::Kaydedildi;
    sonuc.satirYok = s == Cakisma::Sonuc::Yazilmadi;
    return sonuc;
  } catch (const IsHatasi&) {
    // Passed on unchanged with its own text; only other exceptions are converted below.
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("frmIcraGirisi:CmdSave_Click"));
  }
}


int Sil(const mvx::db::Database& db, const std::optional<Cakisma::Kisi>& kisi, qint32 kisiNo, int ay,
        const QList<int>& nolar) {
  try {
    // The unit of work checks `kisi` while the deletes go by `kisiNo`, so the two must mean the
    // same person. The throw lies inside the try and is converted like the other errors.
    if (kisi && kisi->siraNo != kisiNo) throw std::logic_error("Icra::Sil: the person is not the number's");
    Numaralama::KisiBirimi is(db, kisi ? Numaralama::Kimlikle({*kisi}) : Numaralama::Yukleme{},
                              QStringLiteral("frmIcraGirisi:Sil"));
    qint64 silinen = 0;
    // A number without a row adds nothing to the count, and a repeated number counts once. The
    // remaining files keep their numbers: deleting 2 out of 1, 2, 3 leaves 1 and 3.
    for (int no : nolar)
      silinen += db.execute(
          QStringLiteral("DELETE FROM Personel_Icra WHERE Per_Ay = ? AND Per_Sira_No = ? AND Per_Icra_No = ?"),
          {ay, kisiNo, no});
    is.commit();
    return int(silinen);
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("frmIcraGirisi:Sil"));
  }
}

// Counts ticked files only. `icraBuAy` runs parallel to `icra` but may be shorter; a missing or
// empty entry adds nothing. Two ticked files with 300 and 200 paid before, and 50 and no value
// this month, give 500 before, 50 this month and 550 together. Alimony is summed apart and does
// not enter `toplam`.
SonDurum SonDurumBul(const QList<Dosya>& icra, const QList<std::optional<Para>>& icraBuAy, const QList<Dosya>& nafaka) {
  SonDurum s;
  for (int i = 0; i < icra.size(); ++i) {
    if (!icra.at(i).secili) continue;
    s.dahaOnce += icra.at(i).toplamKesilen;
    if (i < icraBuAy.size() && icraBuAy.at(i)) s.buAy += *icraBuAy.at(i);
  }
  s.toplam = s.dahaOnce + s.buAy;
  for (const Dosya& d : nafaka)
    if (d.secili) s.nafaka += d.buAyKesilen;
  return s;
}

int TaksitSayisi(const Para& toplam, const Para& aylik) {
  if (!(toplam > Para()) || !(aylik > Para())) return 0;
  // Rounds to the nearest count, not up: 1000 at 300 a month gives 3. In the default rounding mode
  // a half goes to the even number, so 1000 at 400 (2.5) gives 2.
  return int(std::nearbyint(toplam.toDouble() / aylik.toDouble()));
}

// The guard also keeps a zero count out of the division. The result is rounded to two places, so
// the instalments need not add up to the total: 1000 over 3 gives 333.33, and three of those make
// 999.99.
Para AylikTutar(const Para& toplam, int taksit) {
  if (!(toplam > Para()) || taksit <= 0) return Para();
  return Para::fromDoubleBankers(toplam.toDouble() / taksit).roundHalfAwayFromZero(2);
}

void KisiselListeHazirla(const QList<Dosya>& icra, const QList<std::optional<Para>>& icraBuAy,
                         const QList<Dosya>& nafaka, mvx::grid::Sheet& bilgi) {
  mvx::grid::Sheet::UpdateBatch toplu(bilgi);
  // Empties the sheet first, since the rows below are appended and a second call would otherwise
  // add to the old list.
  bilgi.setMaxRows(0);
  bilgi.setMaxCols(15);
  const QStringList basliklar{QStringLiteral("Seç"),          QStringLiteral("İcra Dairesi Kodu"),
                              QStringLiteral("İcra Dairesi"), QStringLiteral("İcra Dosya No"),
                              QStringLiteral("Karşı Saymanlık No"), QStringLiteral("Toplam Tutar"),
                              QStringLiteral("Kesinti Oranı"), QStringLiteral("Aylık Kesilecek Tutar"),
                              QStringLiteral("Taksit Sayısı"), QStringLiteral("Toplam Kesilen"),
                              QStringLiteral("Bu Ay Kesilen"), QStringLiteral("Kalan"),
                              QStringLiteral("Türü"),         QStringLiteral("Vergi iban no"),
                              QStringLiteral("Vergi daire no")};
  bilgi.setTexts(0, 1, basliklar);
  // Appends a row, fills the five columns that both kinds share and returns the row number for the
  // rest.
  auto ortak = [&](const Dosya& d) {
    const int r = bilgi.appendRow();
    bilgi.setTexts(r, 1, {d.secili ? QStringLiteral("1") : QStringLiteral("0"), d.daireKodu.trimmed(), d.daire.trimmed(),
                          d.dosyaNo.trimmed(), d.karsiSaymanlik.trimmed()});
    return r;
  };
  for (int i = 0; i < icra.size(); ++i) {
    const Dosya& d = icra.at(i);
    // A garnishment file without a positive total gets no row, while an unticked one does, with
    // "0" in the first column. The file index and the sheet row therefore drift apart: `i` belongs
    // to the lists, `r` to the sheet.
    if (!(d.toplamTutar > Para())) continue;
    const Para buAy = i < icraBuAy.size() && icraBuAy.at(i) ? *icraBuAy.at(i) : Para();
    const int r = ortak(d);
    bilgi.setText(r, 6, tutarMetni(d.toplamTutar));
    bilgi.setText(r, 7, OranMetni(d.oran));
    bilgi.setText(r, 8, tutarMetni(d.taahhut));
    bilgi.setText(r, 9, QString::number(d.taksit));
    bilgi.setText(r, 10, tutarMetni(d.toplamKesilen));
    bilgi.setText(r, 11, tutarMetni(buAy));
    // The same sum as KisiBilgileri::kalan, taken from the amounts passed in.
    bilgi.setText(r, 12, tutarMetni(d.toplamTutar - (buAy + d.toplamKesilen)));
    bilgi.setText(r, 13, kIcra);
    bilgi.setText(r, 14, IbanDuzelt(d.iban));  // the one form: the list prints it as it is
    bilgi.setText(r, 15, d.vergiNo.trimmed());
  }
  for (const Dosya& d : nafaka) {
    // An alimony file is listed by its monthly amount, as it has no total. Columns 6, 7, 9, 10,
    // 12, 14 and 15 are not set for it, and column 13 tells the kinds apart.
    if (!(d.taahhut > Para())) continue;
    const int r = ortak(d);
    bilgi.setText(r, 8, tutarMetni(d.taahhut));
    bilgi.setText(r, 11, tutarMetni(d.buAyKesilen));
    bilgi.setText(r, 13, kNafaka);
  }
}

}  // namespace Icra
