/*
 * Maps a promotion result row to its table and back, keeps the promotion marks of the personnel
 * row, and splits income tax over the two columns of the result grids. A single column binding
 * drives both directions: the reader fills rows through it, and the writer builds its INSERT and
 * binds its values from the same field list, so the two can't drift apart. The array accessors let
 * callers loop over allowances and tax brackets that are stored as separate members. Deleting
 * results also resets the marks; the functions open no transaction themselves, so a caller wanting
 * both or neither must hold one.
 */
#include "promotions/TerfiSonuclari.h"

#include <QStringList>

#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

namespace Terfi {

using S = TerfiSonucu;

// The position in the array is the meaning of the value, so this order must stay the same as in
// setTazminatlar.
std::array<Para, 9> TerfiSonucu::tazminatlar() const {
  return {Per_Terfii_IsGuclugu, Per_Terfii_Egitim,    Per_Terfii_OzelHizmet, Per_Terfii_Tazminat5, Per_Terfii_Tazminat6,
          Per_Terfii_Tazminat7, Per_Terfii_Tazminat8, Per_Terfii_Tazminat9,  Per_Terfii_Tazminat10};
}

// Pointers in the order of tazminatlar(), so an array read there and written here lands in the
// same members. The totals are not refreshed.
void TerfiSonucu::setTazminatlar(const std::array<Para, 9>& t) {
  Para* h[] = {&Per_Terfii_IsGuclugu, &Per_Terfii_Egitim,    &Per_Terfii_OzelHizmet,
               &Per_Terfii_Tazminat5, &Per_Terfii_Tazminat6, &Per_Terfii_Tazminat7,
               &Per_Terfii_Tazminat8, &Per_Terfii_Tazminat9, &Per_Terfii_Tazminat10};
  for (size_t i = 0; i < 9; ++i) *h[i] = t[i];
}

// Goes through tazminatlar(), so an allowance added to that array enters this sum, and with it the
// income total of GelirToplaminiYenile.
Para TerfiSonucu::tazminatToplami() const {
  Para t;
  for (const Para& p : tazminatlar()) t += p;
  return t;
}

std::array<Para, 5> TerfiSonucu::dilimMatrahlari() const {
  return {Per_Gelir_Vergisi_Dilim_1, Per_Gelir_Vergisi_Dilim_2, Per_Gelir_Vergisi_Dilim_3, Per_Gelir_Vergisi_Dilim_4,
          Per_Gelir_Vergisi_Dilim_5};
}

// Bracket k is at index k - 1, as in dilimMatrahlari.
std::array<Para, 5> TerfiSonucu::dilimVergileri() const {
  return {Per_GelirVergisi1, Per_GelirVergisi2, Per_GelirVergisi3, Per_GelirVergisi4, Per_GelirVergisi5};
}

// Sets bases and taxes of the brackets together; Per_GelirVergisi and the totals stay as they were
// and are the caller's to bring up to date.
void TerfiSonucu::setDilimler(const std::array<Para, 5>& m, const std::array<Para, 5>& v) {
  Per_Gelir_Vergisi_Dilim_1 = m[0];
  Per_Gelir_Vergisi_Dilim_2 = m[1];
  Per_Gelir_Vergisi_Dilim_3 = m[2];
  Per_Gelir_Vergisi_Dilim_4 = m[3];
  Per_Gelir_Vergisi_Dilim_5 = m[4];
  Per_GelirVergisi1 = v[0];
  Per_GelirVergisi2 = v[1];
  Per_GelirVergisi3 = v[2];
  Per_GelirVergisi4 = v[3];
  Per_GelirVergisi5 = v[4];
}

// Built on the first call and shared from then on. A member of TerfiSonucu that isn't listed here
// is neither read nor written, and a listed name must exist as a column, because the INSERT names
// the whole list. The order of the pairs sets the order of columns and placeholders in
// SonucYazici::ekle.
const mvx::db::RecordBinding<TerfiSonucu>& TerfiSonucBaglantisi() {
  static const mvx::db::RecordBinding<TerfiSonucu> b(
      QStringLiteral("Personel_Terfii"),
      {{u"Per_TerfiSira", &S::Per_TerfiSira},
       {u"Per_Sira_No", &S::Per_Sira_No},
       {u"Per_Ay", &S::Per_Ay},
       {u"Per_Yil", &S::Per_Yil},
       {u"Per_TerfiiKodu", &S::Per_TerfiiKodu},
       {u"per_eski_unvan", &S::per_eski_unvan},
       {u"per_yeni_unvan", &S::per_yeni_unvan},
       {u"Per_Eski_Derecesi", &S::Per_Eski_Derecesi},
       {u"Per_Eski_Kademesi", &S::Per_Eski_Kademesi},
       {u"Per_Yeni_Derecesi", &S::Per_Yeni_Derecesi},
       {u"Per_Yeni_Kademesi", &S::Per_Yeni_Kademesi},
       {u"Per_Eski_Gostergesi", &S::Per_Eski_Gostergesi},
       {u"Per_Eski_EkGostergesi", &S::Per_Eski_EkGostergesi},
       {u"Per_Yeni_Gostergesi", &S::Per_Yeni_Gostergesi},
       {u"Per_Yeni_EkGostergesi", &S::Per_Yeni_EkGostergesi},
       {u"Per_Fiili_Gost_Farki", &S::Per_Fiili_Gost_Farki},
       {u"Per_Fiili_EkGost_Farki", &S::Per_Fiili_EkGost_Farki},
       {u"Per_Eski_Emekli_Derecesi", &S::Per_Eski_Emekli_Derecesi},
       {u"Per_Eski_Emekli_Kademesi", &S::Per_Eski_Emekli_Kademesi},
       {u"Per_Yeni_Emekli_Derecesi", &S::Per_Yeni_Emekli_Derecesi},
       {u"Per_Yeni_Emekli_Kademesi", &S::Per_Yeni_Emekli_Kademesi},
       {u"Per_EskiEmekliGosterge", &S::Per_EskiEmekliGosterge},
       {u"Per_EskiEmekliEkGosterge", &S::Per_EskiEmekliEkGosterge},
       {u"Per_YeniEmekliGosterge", &S::Per_YeniEmekliGosterge},
       {u"Per_YeniEmekliEkGosterge", &S::Per_YeniEmekliEkGosterge},
       {u"Per_Emekli_Gost_Farki", &S::Per_Emekli_Gost_Farki},
       {u"Per_Emekli_EkGost_Farki", &S::Per_Emekli_EkGost_Farki},
       {u"Per_Eski_Kidem_Yili", &S::Per_Eski_Kidem_Yili},
       {u"Per_Yeni_Kidem_Yili", &S::Per_Yeni_Kidem_Yili},
       {u"Per_Kidem_Yili_Farki", &S::Per_Kidem_Yili_Farki},
       {u"Per_FiiliTerfiTarihi", &S::Per_FiiliTerfiTarihi},
       {u"Per_EmekliTerfiTarihi", &S::Per_EmekliTerfiTarihi},
       {u"Per_KidemTerfiTarihi", &S::Per_KidemTerfiTarihi},
       {u"Per_Terfii_Tarihi", &S::Per_Terfii_Tarihi},
       {u"per_eski_makam_gosterge", &S::per_eski_makam_gosterge},
       {u"per_yeni_makam_gosterge", &S::per_yeni_makam_gosterge},
       {u"Per_Tutar", &S::Per_Tutar},
       {u"Per_Sozlesme_Tutari", &S::Per_Sozlesme_Tutari},
       {u"Per_EkTutar", &S::Per_EkTutar},
       {u"Per_KidemTutar", &S::Per_KidemTutar},
       {u"Per_Terfii_Lojman", &S::Per_Terfii_Lojman},
       {u"Per_Terfii_Egitim", &S::Per_Terfii_Egitim},
       {u"Per_Artis_100_1", &S::Per_Artis_100_1},
       {u"Per_Artis_100_2", &S::Per_Artis_100_2},
       {u"Per_Emeklilik_15", &S::Per_Emeklilik_15},
       {u"Per_Emeklilik_20", &S::Per_Emeklilik_20},
       {u"Per_YaslilikPrimiDevlet", &S::Per_YaslilikPrimiDevlet},
       {u"Per_SaglikPrimiDevlet", &S::Per_SaglikPrimiDevlet},
       {u"Per_YaslilikPrimiKisi", &S::Per_YaslilikPrimiKisi},
       {u"Per_SaglikPrimiKisi", &S::Per_SaglikPrimiKisi},
       {u"Per_BireyselEmeklilikKesintisi", &S::Per_BireyselEmeklilikKesintisi},
       {u"Per_Tasarruf_2", &S::Per_Tasarruf_2},
       {u"Per_Tasarruf_3", &S::Per_Tasarruf_3},
       {u"Per_Toplam", &S::Per_Toplam},
       {u"Per_Gv_Matrahi", &S::Per_Gv_Matrahi},
       {u"Per_GelirVergisi", &S::Per_GelirVergisi},
       {u"Per_DamgaVergisi", &S::Per_DamgaVergisi},
       {u"Per_Net", &S::Per_Net},
       {u"Per_TazminatMatrahi", &S::Per_TazminatMatrahi},
       {u"Per_EmekliMatrahi", &S::Per_EmekliMatrahi},
       {u"Per_SGK_Tazminat_Tutari", &S::Per_SGK_Tazminat_Tutari},
       {u"Per_Taz_OnBes", &S::Per_Taz_OnBes},
       {u"Per_Taz_Yirmi", &S::Per_Taz_Yirmi},
       {u"Per_Hesaplanan_Ay", &S::Per_Hesaplanan_Ay},
       {u"Per_Hesaplanan_AyAdi", &S::Per_Hesaplanan_AyAdi},
       {u"Per_Hesaplanan_Yil", &S::Per_Hesaplanan_Yil},
       {u"Per_Bordro_Tarihi", &S::Per_Bordro_Tarihi},
       {u"Per_KacinciTerfi", &S::Per_KacinciTerfi},
       {u"Per_KesintiToplami", &S::Per_KesintiToplami},
       {u"per_terfii_makam_taz", &S::per_terfii_makam_taz},
       {u"Per_Terfii_IsGuclugu", &S::Per_Terfii_IsGuclugu},
       {u"Per_Terfii_OzelHizmet", &S::Per_Terfii_OzelHizmet},
       {u"Per_Terfii_Tazminat5", &S::Per_Terfii_Tazminat5},
       {u"Per_Terfii_Tazminat6", &S::Per_Terfii_Tazminat6},
       {u"Per_Terfii_Tazminat7", &S::Per_Terfii_Tazminat7},
       {u"Per_Terfii_Tazminat8", &S::Per_Terfii_Tazminat8},
       {u"Per_Terfii_Tazminat9", &S::Per_Terfii_Tazminat9},
       {u"Per_Terfii_Tazminat10", &S::Per_Terfii_Tazminat10},
       {u"Per_Gelir_Vergisi_Dilim_1", &S::Per_Gelir_Vergisi_Dilim_1},
       {u"Per_Gelir_Vergisi_Dilim_2", &S::Per_Gelir_Vergisi_Dilim_2},
       {u"Per_Gelir_Vergisi_Dilim_3", &S::Per_Gelir_Vergisi_Dilim_3},
       {u"Per_Gelir_Vergisi_Dilim_4", &S::Per_Gelir_Vergisi_Dilim_4},
       {u"Per_Gelir_Vergisi_Dilim_5", &S::Per_Gelir_Vergisi_Dilim_5},
       {u"Per_GelirVergisi1", &S::Per_GelirVergisi1},
       {u"Per_GelirVergisi2", &S::Per_GelirVergisi2},
       {u"Per_GelirVergisi3", &S::Per_GelirVergisi3},
       {u"Per_GelirVergisi4", &S::Per_GelirVergisi4},
       {u"Per_GelirVergisi5", &S::Per_GelirVergisi5},
       {u"Per_AsgariGecimIndirimi", &S::Per_AsgariGecimIndirimi},
       {u"Per_AsgariVergiIstisnasi_GV", &S::Per_AsgariVergiIstisnasi_GV}},
      mvx::common::KayitOkuyuculari());
  return b;
}

QList<TerfiSonucu> SonuclariOku(const mvx::db::Database& db, qint32 perNo, const QString& yil, int ay) {
  QList<TerfiSonucu> l;
  const auto& b = TerfiSonucBaglantisi();
  // rowid settles the order of rows that share a Per_TerfiSira, so repeated reads give the same
  // sequence.
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT * FROM Personel_Terfii WHERE Per_Sira_No = ? AND "
                                                   "Per_Yil = ? AND Per_Ay = ? ORDER BY Per_TerfiSira, rowid"),
                                    {perNo, yil, ay});
       c.next();) {
    // A fresh object for each record, so no value can carry over from the record before.
    TerfiSonucu s;
    b.readRow(c, s);
    l << s;
  }
  return l;
}

qint64 TerfiSonuclariniSil(const mvx::db::Database& db, qint32 perNo, const QString& yil, int ay) {
  const qint64 n = db.execute(
      QStringLiteral("DELETE FROM Personel_Terfii WHERE Per_Sira_No = ? AND Per_Yil = ? AND Per_Ay = ?"),
      {perNo, yil, ay});
  // A default TerfiIsaretleri holds false, 0 and empty text, which is what clears the marks. The
  // result is ignored: a person without a personnel row for the month is no error here, and the
  // returned count covers result rows alone.
  IsaretleriYaz(db, perNo, ay, {});
  return n;
}

// The personnel row is found by number and month, without a year, unlike the result rows. All
// eight marks are overwritten together, so a caller changing one must supply the others too.
bool IsaretleriYaz(const mvx::db::Database& db, qint32 perNo, int ay, const TerfiIsaretleri& i) {
  return db.execute(QStringLiteral("UPDATE Personel_Genel SET Per_TerfiOldu = ?, Per_TerfiMaastaYapildi = ?, "
                                   "Per_SonTerfiTuru = ?, Per_SonFiiliDerece = ?, Per_SonFiiliKademe = ?, "
                                   "Per_SonEmekliDerece = ?, Per_SonEmekliKademe = ?, Per_SonKidemYili = ? "
                                   "WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                    {i.TerfiOldu ? 1 : 0, i.MaastaYapildi ? 1 : 0, i.SonTerfiTuru, i.SonFiiliDerece, i.SonFiiliKademe,
                     i.SonEmekliDerece, i.SonEmekliKademe, i.SonKidemYili, perNo, ay}) > 0;
}

// Held through a pointer so that the header needs no knowledge of the Statement type.
struct SonucYazici::Cumle {
  mvx::db::Statement ekleme;
};

// Prepares nothing yet; that waits for the first ekle, so a writer that gets no rows costs no
// statement. cumle_ is declared after db_ and so is destroyed first, while the database handle
// still exists.
SonucYazici::SonucYazici(mvx::db::Database db) : db_(std::move(db)), cumle_(std::make_unique<Cumle>()) {}
// Defined here because the unique_ptr can delete Cumle only where that type is complete.
SonucYazici::~SonucYazici() = default;

// The first call builds and prepares the INSERT, later calls reuse it. Each column is bound again
// on each call, so nothing of the previous row remains in the statement.
void SonucYazici::ekle(const TerfiSonucu& s) {
  const auto alanlar = TerfiSonucBaglantisi().fields();
  if (!cumle_->ekleme.isPrepared()) {
    QStringList sutunlar;
    for (const auto& a : alanlar) sutunlar << mvx::db::quoteIdentifier(a.column.toString());
    // Two columns a and b would give a list of both quoted names and VALUES (?, ?): as many
    // placeholders as columns.
    cumle_->ekleme = mvx::db::Statement(
        db_, QStringLiteral("INSERT INTO Personel_Terfii (%1) VALUES (%2)")
                 .arg(sutunlar.join(u", "), QStringList(sutunlar.size(), QStringLiteral("?")).join(u", ")));
  }
  mvx::db::Statement& e = cumle_->ekleme;
  int sira = 0;
  for (const auto& a : alanlar) {
    // Placeholder positions start at 1 and follow the same field list as the column names.
    ++sira;
    // The field holds a member pointer of one of several types; visit picks the bind that fits the
    // member's type.
    std::visit(
        [&](auto uye) {
          using T = std::remove_cvref_t<decltype(s.*uye)>;
          // An invalid date means empty and is stored as NULL.
          if constexpr (std::is_same_v<T, QDate>) {
            if ((s.*uye).isValid()) e.bind(sira, s.*uye);
            else e.bindNull(sira);
          } else {
            e.bind(sira, s.*uye);
          }
        },
        a.member);
  }
  e.execute();
}

// Taxes of 100, 50, 30, 0, 0 give n = 3: the right column is headed 3 with 30, the left one is
// headed 2 with 100 + 50 = 150.
VergiSutunlari VergiSutunlariniBul(const std::array<Para, 5>& v) {
  int n = 1;
  // Searching from the top means a zero in between doesn't matter: 100, 0, 30 still gives n = 3,
  // with 100 on the left under heading 2.
  for (int k = 5; k >= 1; --k)
    if (!v[size_t(k - 1)].isZero()) {
      n = k;
      break;
    }
  VergiSutunlari s;
  // Covers tax in bracket 1 alone and no tax at all; in the second case the left column shows 0.
  if (n == 1) {
    s.sol = 1;
    s.sag = 0;
    s.solTutar = v[0];
    return s;
  }
  s.sag = n;
  s.sagTutar = v[size_t(n - 1)];
  s.sol = n - 1;
  for (int k = 1; k < n; ++k) s.solTutar += v[size_t(k - 1)];
  return s;
}

QString VergiBasligi(int dilim) { return QStringLiteral("Gelir Ver(%1)").arg(dilim); }

// Keeps the sum but not the split of the lower brackets: 150 under heading 2 and 30 under heading
// 3 come back as 0, 150, 30, 0, 0.
std::array<Para, 5> VergileriDagit(const VergiSutunlari& b, const Para& sol, const Para& sag) {
  std::array<Para, 5> v{};
  if (b.sol >= 1 && b.sol <= 5) v[size_t(b.sol - 1)] = sol;
  // A heading of 0 means no right column, and its amount is then dropped.
  if (b.sag >= 1 && b.sag <= 5) v[size_t(b.sag - 1)] = sag;
  return v;
}

}  // namespace Terfi
