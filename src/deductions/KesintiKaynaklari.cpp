/*
 * Turns a choice of pay runs into database reads, giving either one person's whole result rows or
 * column sums for many persons. Both ways expand the extra-lesson choice through EkDersAylari and
 * find difference period n under month index 12 + n of the normal result table. The row way notes
 * the tables present when it is built and then queries person by person. The summing way runs its
 * queries in its constructor and answers from memory afterwards, so later database changes do not
 * reach it.
 */
#include "deductions/KesintiKaynaklari.h"

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "extralessons/EkDersKaydi.h"
#include "extralessons/EkDersTanimlari.h"
#include "payrolls/SonucSatiri.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

namespace Kesintiler {

namespace {

// Both part indexes lie above the calendar months and the difference indexes 13..22, so they
// cannot be mistaken for either.
constexpr int kAralikKismi = 99;
constexpr int kHaziranKismi = 98;

const QString kAylik = QStringLiteral("Personel_Aylik_Hesap");
const QString kKistel = QStringLiteral("Personel_Kistel");
const QString kTerfi = QStringLiteral("Personel_Terfii");
const QString kEkders = QStringLiteral("Ekders_Hesaplari");
const QString kEgitim = QStringLiteral("Personel_Egitim_Odenegi");

Para sutunToplami(const QList<SonucSatiri>& satirlar, const QString& sutun) {
  Para t;
  for (const SonucSatiri& s : satirlar) t += s.tutar(sutun);
  return t;
}

}  // namespace

// Only a hesaplamaAyriAyri of exactly 1 counts as calculated in parts. With aktifAy 1 and the
// conditions met, the options are named after months 12 and 1 and secim.ay becomes 99; with
// aktifAy 7 they are months 6 and 7, and 98.
EkDersAyBolumu EkDersAyBolumuBul(int aktifAy, bool ssk15_14, int hesaplamaAyriAyri) {
  EkDersAyBolumu b;
  // Set before the early return, so a hidden frame still leaves a usable choice: the active month
  // alone.
  b.secim.ay = aktifAy;
  if (!ssk15_14 || hesaplamaAyriAyri != 1 || (aktifAy != 1 && aktifAy != 7)) return b;
  b.goster = true;
  b.secenek0 = Module_Ortak::AyAdiGetir(aktifAy == 1 ? 12 : 6);
  b.secenek1 = Module_Ortak::AyAdiGetir(aktifAy);
  b.secim = EkDersSecenegi(aktifAy, 0, true);
  return b;
}

EkDersAyBolumu EkDersAyBolumuOku(const Donem& donem) {
  Module_EkDers::EkDersDonemBilgisi kayit;
  kayit.Ay = donem.Ay;
  Module_EkDers::EKDERS_TANIMLARI_DOLDUR(donem, donem.BordroDb, donem.Ay, kayit);
  return EkDersAyBolumuBul(donem.Ay, kayit.SSK15_14Aktif, kayit.HesaplamaAyriAyri);
}

// Expects aktifAy to be 1 or 7, since everything but 1 maps to 98. For month 7, option 2 gives
// index 98 with tumu set when the period is calculated in parts, and 98 alone when it is not.
EkDersSecimi EkDersSecenegi(int aktifAy, int secenek, bool hesaplamaAyriAyri) {
  EkDersSecimi s;
  if (secenek == 1) {
    s.ay = aktifAy;
    return s;
  }
  s.ay = aktifAy == 1 ? kAralikKismi : kHaziranKismi;
  s.tumu = secenek == 2 && hesaplamaAyriAyri;
  return s;
}

// For month 1 a choice of 99 with tumu gives {99, 1}, and an unset choice gives {1}. The
// comparison with `ay` keeps a month from being listed, and so summed, twice.
QList<int> EkDersAylari(int ay, const EkDersSecimi& secim) {
  const int kisim = secim.ay > 0 ? secim.ay : ay;
  if (secim.tumu && kisim != ay) return {kisim, ay};
  return {kisim};
}

Para KaynakSatirlari::topla(const QString& sutun) const { return sutunToplami(sonuc, sutun); }
Para KaynakSatirlari::terfiToplami(const QString& sutun) const { return sutunToplami(terfi, sutun); }
Para KaynakSatirlari::ekdersToplami(const QString& sutun) const { return sutunToplami(ekders, sutun); }
Para KaynakSatirlari::egitimToplami(const QString& sutun) const { return sutunToplami(egitim, sutun); }
// True means that no row was found; rows whose amounts are all 0 still make it false.
bool KaynakSatirlari::bos() const { return sonuc.isEmpty() && terfi.isEmpty() && ekders.isEmpty() && egitim.isEmpty(); }

Kaynaklar::Kaynaklar(const Donem& donem) : donem_(donem) {
  for (const QString& t : {kAylik, kKistel, kTerfi, kEkders, kEgitim})
    if (mvx::db::tableExists(donem_.BordroDb, t)) tablolar_ << t;
  // Has to follow the loop above, because tabloVar looks in the list that loop fills.
  terfiYilVar_ = tabloVar(kTerfi) && mvx::db::columnExists(donem_.BordroDb, kTerfi, QStringLiteral("Per_Yil"));
}

bool Kaynaklar::tabloVar(const QString& tablo) const { return tablolar_.contains(tablo, Qt::CaseInsensitive); }

// The table name cannot be a bound parameter, so it is quoted into the text. If a person has
// several rows for the month, the one with the lowest rowid is taken.
std::optional<SonucSatiri> Kaynaklar::sonucSatiri(const QString& tablo, qint32 kisiNo, int ay) const {
  if (!tabloVar(tablo)) return std::nullopt;
  return SonucSatiriBul(donem_.BordroDb,
                        QStringLiteral("SELECT * FROM %1 WHERE Per_Sira_No = ? AND Per_Ay = ? ORDER BY rowid LIMIT 1")
                            .arg(mvx::db::quoteIdentifier(tablo)),
                        {kisiNo, ay});
}

// There is no LIMIT here: several promotions in one month all count. The year is trimmed on both
// sides so that padding does not hide a match, and a table without Per_Yil gives every row of the
// month.
QList<SonucSatiri> Kaynaklar::terfiSatirlari(qint32 kisiNo, int ay, bool calismaYili) const {
  if (!tabloVar(kTerfi)) return {};
  if (calismaYili && terfiYilVar_)
    return SonucSatirlari(donem_.BordroDb,
                          QStringLiteral("SELECT * FROM Personel_Terfii WHERE Per_Sira_No = ? AND Per_Ay = ? "
                                         "AND TRIM(Per_Yil) = ?"),
                          {kisiNo, ay, donem_.CalismaYili.trimmed()});
  return SonucSatirlari(donem_.BordroDb,
                        QStringLiteral("SELECT * FROM Personel_Terfii WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                        {kisiNo, ay});
}

std::optional<SonucSatiri> Kaynaklar::ekdersSatiri(qint32 kisiNo, int ay) const {
  if (!tabloVar(kEkders)) return std::nullopt;
  return SonucSatiriBul(
      donem_.BordroDb,
      QStringLiteral("SELECT * FROM Ekders_Hesaplari WHERE Per_Ay = ? AND Per_Sira_No = ? ORDER BY rowid LIMIT 1"),
      {ay, kisiNo});
}

// The query has no month condition, so the same row comes back whatever the period's month is.
std::optional<SonucSatiri> Kaynaklar::egitimSatiri(qint32 kisiNo) const {
  if (!tabloVar(kEgitim)) return std::nullopt;
  return SonucSatiriBul(donem_.BordroDb,
                        QStringLiteral("SELECT * FROM Personel_Egitim_Odenegi WHERE Per_Sira_No = ? ORDER BY rowid LIMIT 1"),
                        {kisiNo});
}

KaynakSatirlari Kaynaklar::satirlar(qint32 kisiNo, const KaynakSecimi& s) const {
  KaynakSatirlari k;
  const int ay = donem_.Ay;
  auto ekle = [](QList<SonucSatiri>& liste, std::optional<SonucSatiri> satir) {
    if (satir) liste << std::move(*satir);
  };
  if (s.maas) ekle(k.sonuc, sonucSatiri(kAylik, kisiNo, ay));
  if (s.kistel) ekle(k.sonuc, sonucSatiri(kKistel, kisiNo, ay));
  // The range check keeps the index within 13..22; difference number 3, for example, reads month
  // index 15.
  if (s.fark)
    for (int no : s.farkNolari)
      if (no >= 1 && no <= 10) ekle(k.sonuc, sonucSatiri(kAylik, kisiNo, 12 + no));
  if (s.terfi) k.terfi = terfiSatirlari(kisiNo, ay, true);
  if (s.ekders)
    for (int a : EkDersAylari(ay, s.ekdersSecimi)) ekle(k.ekders, ekdersSatiri(kisiNo, a));
  if (s.egitimOdenegi) ekle(k.egitim, egitimSatiri(kisiNo));
  return k;
}

KaynakSecimi AyinOdemeleri(const mvx::db::Database& bordroDb, int ay) {
  KaynakSecimi s;
  s.maas = true;
  // maas alone is enough here: the sources read the normal table at `ay` itself, so 14 finds the
  // row of difference period 2.
  if (ay > 12) return s;  // a difference period: its own result row
  s.kistel = true;
  s.ekders = true;
  s.ekdersSecimi.ay = ay;
  if (mvx::db::tableExists(bordroDb, QStringLiteral("Sabit_Fark_Bilgileri"))) {
    // DISTINCT matters because a number listed twice in farkNolari would have its amounts added
    // twice.
    for (mvx::db::Cursor c = bordroDb.query(
             QStringLiteral("SELECT DISTINCT Sb_Fark_Ay FROM Sabit_Fark_Bilgileri WHERE Sb_Ay = ? ORDER BY Sb_Fark_Ay"), {ay});
         c.next();) {
      const int d = c.value(0).toInt();
      if (d >= 1 && d <= 10) s.farkNolari << d;
    }
  }
  s.fark = !s.farkNolari.isEmpty();
  return s;
}

SonucToplayici::SonucToplayici(const mvx::db::Database& db, int ay, const KaynakSecimi& secim,
                               const QStringList& sutunlar, const QStringList& ekdersSutunlari, SatirKosulu kosul,
                               std::optional<qint32> kisiNo)
    : sutunSayisi_(int(sutunlar.size())), sifir_(size_t(sutunlar.size())) {
  const bool gelir = kosul == SatirKosulu::GelirVeyaKesinti;
  if (secim.maas) oku(db, kAylik, ay, sutunlar, gelir, kisiNo);
  if (secim.kistel) oku(db, kKistel, ay, sutunlar, gelir, kisiNo);
  if (secim.fark) {
    // Each chosen period adds its row once, in list order (a period chosen twice adds twice, as
    // the list repeats it).
    for (int d : secim.farkNolari)
      if (d >= 1) oku(db, kAylik, 12 + d, sutunlar, gelir, kisiNo);
  }
  if (secim.ekders) {
    QStringList ekSutunlar;
    // Padded with empty names to the length of `sutunlar`, because oku indexes its columns up to
    // sutunSayisi_ and slot i must mean the same column for every source.
    for (int i = 0; i < sutunSayisi_; ++i) ekSutunlar << (i < ekdersSutunlari.size() ? ekdersSutunlari.at(i) : QString());
    for (int a : EkDersAylari(ay, secim.ekdersSecimi)) oku(db, kEkders, a, ekSutunlar, false, kisiNo);
  }
}

// Adds one source's rows to the shared sums, so it can run repeatedly and in any order of sources.
// A person gets a block of sutunSayisi_ sums in toplamlar_ on first appearing.
void SonucToplayici::oku(const mvx::db::Database& db, const QString& tablo, int ay, const QStringList& sutunlar,
                         bool gelirKosulu, std::optional<qint32> kisiNo) {
  const std::optional<mvx::db::TableInfo> tanim = mvx::db::readTable(db, tablo);
  if (!tanim) return;
  // Only the columns the table has: a missing one (an older database) reads as nothing.
  QStringList secilen{QStringLiteral("Per_Sira_No")};
  // Asked for A, a missing column and B, this becomes {1, -1, 2}; result column 0 is the person
  // number.
  QList<int> yerler;  // result column of each asked column, -1: none
  for (const QString& s : sutunlar) {
    if (!s.isEmpty() && tanim->column(s)) {
      yerler << int(secilen.size());
      secilen << mvx::db::quoteIdentifier(tanim->column(s)->name);
    } else {
      yerler << -1;
    }
  }
  // With only the person number selected there is nothing to sum, and the persons of this table
  // are not registered either, so var() does not report them on its account.
  if (secilen.size() == 1) return;
  QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE Per_Ay = ?").arg(secilen.join(u','), mvx::db::quoteIdentifier(tablo));
  mvx::db::Params params{ay};
  if (gelirKosulu) {
    // A result row counts only when it holds earnings or deductions; without the totals
    // (an older layout) every row counts.
    QStringList toplamlar;
    // One nonzero total is enough: earnings 0 with deductions 50 counts, while a row with both 0
    // or NULL is left out.
    for (const char* t : {"Per_GELIRLERTOPLAMI", "Per_KESINTILERTOPLAMI"})
      if (tanim->column(QString::fromLatin1(t)))
        toplamlar << QStringLiteral("IFNULL(%1, 0) <> 0").arg(QString::fromLatin1(t));
    if (!toplamlar.isEmpty()) sql += QStringLiteral(" AND (") + toplamlar.join(QStringLiteral(" OR ")) + u')';
  }
  if (kisiNo) {
    sql += QStringLiteral(" AND Per_Sira_No = ?");
    params.add(*kisiNo);
  }
  auto tutar = [](const mvx::db::Cursor& c, int i) { return MGenel::NullToCurrency(c, i); };
  mvx::db::Cursor c = db.query(sql, params);
  qint32 oncekiNo = 0;
  size_t yer = 0;
  // Needed because oncekiNo starts at 0: a first row with person number 0 would otherwise skip the
  // lookup and add to whichever block starts at 0.
  bool ilk = true;
  while (c.next()) {
    const qint32 no = qint32(tutar(c, 0).wholePart());
    // A person's rows of several sources follow one another only by chance: the last person is
    // looked up once.
    if (ilk || no != oncekiNo) {
      auto it = yerler_.constFind(no);
      if (it == yerler_.constEnd()) {
        // The size before the resize is the new block's start, so the insert comes first; with 3
        // columns the third person starts at 6. Offsets are stored because a resize may move the
        // vector's memory.
        it = yerler_.insert(no, quint32(toplamlar_.size()));
        toplamlar_.resize(toplamlar_.size() + size_t(sutunSayisi_));
      }
      yer = *it;
      oncekiNo = no;
      ilk = false;
    }
    for (int i = 0; i < sutunSayisi_; ++i)
      if (yerler.at(i) >= 0) toplamlar_[yer + size_t(i)] += tutar(c, yerler.at(i));
  }
}

// The span points into this object's own vectors, so it must not outlive the object. Its length is
// the number of asked columns for unknown persons too, which lets callers index it without
// checking var() first.
std::span<const Para> SonucToplayici::kisi(qint32 no) const {
  const auto it = yerler_.constFind(no);
  if (it == yerler_.constEnd()) return sifir_;
  return std::span<const Para>(toplamlar_.data() + *it, size_t(sutunSayisi_));
}

}  // namespace Kesintiler
