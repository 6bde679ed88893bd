/*
 * Stores and reloads a person's extra-lesson results in three tables, selected by result month and
 * person number: Ekders_Hesaplari for the calculated row, Ekders_Detaylari for the totals of a
 * kind, Ekders_Saatleri for the hours of a day. One column list builds both the INSERT and the
 * SELECT of the result row, so names, bound values and read positions must keep one order. Writing
 * details or hours replaces the old rows, whereas a result row is only inserted, and replacing one
 * takes a delete first. EkDersYazici keeps its statements prepared from person to person.
 */
#include "extralessons/EkDersSonuclari.h"

#include <QHash>
#include <QStringList>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "extralessons/EkDersOrtak.h"
#include "platform/db/Statement.h"
#include "platform/db/UnitOfWork.h"

namespace Module_EkDers {

namespace {

using mvx::db::Cursor;
using mvx::db::Database;

// The amount columns of a result row, in the order the row is written.
struct ParaSutunu {
  const char* ad;
  // An entry sets exactly one of the three member pointers; sira is the index into the array and
  // has no effect for a plain amount.
  Para EkDersSonucu::*uye = nullptr;
  std::array<Para, 3> EkDersSonucu::*dizi3 = nullptr;
  std::array<Para, 7> EkDersSonucu::*dizi7 = nullptr;
  int sira = 0;
  Para& deger(EkDersSonucu& s) const {
    if (uye) return s.*uye;
    if (dizi3) return (s.*dizi3)[std::size_t(sira)];
    return (s.*dizi7)[std::size_t(sira)];
  }
  // The cast only lets both overloads share one selection; the reference handed out is const
  // again, so a const result is not written through it.
  const Para& deger(const EkDersSonucu& s) const { return deger(const_cast<EkDersSonucu&>(s)); }
};

// The order here is the order of the columns in the SQL, of the binds in hesabiYaz and of the
// reads in EkdersHesabiOku. All three walk this list, so a new amount needs just one entry here
// and its column in the table.
const std::vector<ParaSutunu>& paraSutunlari() {
  using S = EkDersSonucu;
  // An array column names its element by the last number: {"GelirVergisiDilim2", nullptr,
  // &S::GelirVergisi, nullptr, 2} reads and writes GelirVergisi[2], while the column without a
  // suffix is element 0.
  static const std::vector<ParaSutunu> v = {
      {"UcretToplami", &S::UcretToplami},
      {"UcretToplami_DYK", &S::UcretToplami_DYK},
      {"TahakkukToplami", &S::TahakkukToplami},
      {"KesintiToplami", &S::KesintiToplami},
      {"NetTutar", &S::NetTutar},
      {"YillikGelirVergisiMatrahi", &S::YillikGelirVergisiMatrahi},
      {"GelirVergisiMatrahi", nullptr, &S::GelirVergisiMatrahi, nullptr, 0},
      {"GelirVergisi", nullptr, &S::GelirVergisi, nullptr, 0},
      {"GelirVergisiMatrahiDilim1", nullptr, &S::GelirVergisiMatrahi, nullptr, 1},
      {"GelirVergisiDilim1", nullptr, &S::GelirVergisi, nullptr, 1},
      {"GelirVergisiMatrahiDilim2", nullptr, &S::GelirVergisiMatrahi, nullptr, 2},
      {"GelirVergisiDilim2", nullptr, &S::GelirVergisi, nullptr, 2},
      {"AsgariVergiIstisnasi_Yillik", &S::AsgariVergiIstisnasi_Yillik},
      {"AsgariGecimIndirimi", &S::AsgariGecimIndirimi},
      {"AsgariVergiIstisnasi", &S::AsgariVergiIstisnasi},
      {"AsgariDamgaIstisnasi", &S::AsgariDamgaIstisnasi},
      {"AsgariVergiIstisnasi_GV", &S::AsgariVergiIstisnasi_GV},
      {"AsgariDamgaIstisnasi_DV", &S::AsgariDamgaIstisnasi_DV},
      {"SakatlikIndirimi", &S::SakatlikIndirimi},
      {"OzelSigortaIndirimi", &S::OzelSigortaIndirimi},
      {"DamgaVergisiMatrahi", &S::DamgaVergisiMatrahi},
      {"DamgaVergisi", &S::DamgaVergisi},
      {"BireyselEmeklilikKesintisi", &S::BireyselEmeklilikKesintisi},
      {"NafakaKesintisi", &S::NafakaKesintisi},
      {"SGK_Matrahi", &S::SGK_Matrahi},
      {"SGK_YaslilikPrimiDevlet", &S::SGK_YaslilikPrimiDevlet},
      {"SGK_SaglikPrimiDevlet", &S::SGK_SaglikPrimiDevlet},
      {"SGK_KisaVadeliDevlet", &S::SGK_KisaVadeliDevlet},
      {"SGK_YaslilikPrimiKisi", &S::SGK_YaslilikPrimiKisi},
      {"SGK_SaglikPrimiKisi", &S::SGK_SaglikPrimiKisi},
      {"SGK_IssizlikDevlet", &S::SGK_IssizlikDevlet},
      {"SGK_IssizlikKisi", &S::SGK_IssizlikKisi},
      {"IcraKesintisi", nullptr, nullptr, &S::IcraKesintisi, 0},
      {"IcraKesintisi1", nullptr, nullptr, &S::IcraKesintisi, 1},
      {"IcraKesintisi2", nullptr, nullptr, &S::IcraKesintisi, 2},
      {"IcraKesintisi3", nullptr, nullptr, &S::IcraKesintisi, 3},
      {"IcraKesintisi4", nullptr, nullptr, &S::IcraKesintisi, 4},
      {"IcraKesintisi5", nullptr, nullptr, &S::IcraKesintisi, 5},
      {"IcraKesintisi6", nullptr, nullptr, &S::IcraKesintisi, 6},
  };
  return v;
}

// Columns after the amounts: SaatToplami, SGK_Gunu, SGK_EksikGun and the three SGK texts.
constexpr const char* kSonSutunlar[] = {"SaatToplami", "SGK_Gunu", "SGK_EksikGun", "SGK_EksikGunNedeni",
                                        "SGK_IstenCikisNedeni", "SGK_IstirahatSuresindeCalismadi",
                                        "GelirVergisiDilimleri"};

// Then what the row was paid by: the premium rates and the salary coefficient.
const QString kMaasKatsayisi = QStringLiteral("Per_MaasKatsayisi");

// Joins the columns in the fixed order key, amounts, closing columns, premium rates, coefficient.
// The values are bound and read by position, so a column moved here has to move in hesabiYaz and
// EkdersHesabiOku too.
QString sutunListesi() {
  QStringList s{QStringLiteral("Per_Ay"), QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Ucretli")};
  for (const ParaSutunu& p : paraSutunlari()) s << QString::fromLatin1(p.ad);
  for (const char* a : kSonSutunlar) s << QString::fromLatin1(a);
  s << Odenen::PrimOraniSutunListesi() << kMaasKatsayisi;
  return s.join(QStringLiteral(", "));
}

// Has to count what sutunListesi names, since it sets the number of placeholders: 3 leading
// columns, 39 amounts, 7 closing columns and 1 coefficient make 50, plus the premium rates.
int sutunSayisi() {
  return 3 + int(paraSutunlari().size()) + int(std::size(kSonSutunlar)) + int(Odenen::PrimOraniSutunlari().size()) + 1;
}

// Passed to IsHatasi by detaylariYaz as well, not only by the hour writer it names.
const QString kYazici = QStringLiteral("EkDersSaatleriYaz");

// "4 numaralı personelin Gündüz ek ders saatleri yazılmadı (gün saati eksi)."
QString saatYazilmadi(qint32 no, const EkDersTuru& t, const QString& neden) {
  return QStringLiteral("%1 numaralı personelin %2 ek ders saatleri yazılmadı (%3).").arg(no).arg(t.Tanimi.trimmed(), neden);
}

// A table name cannot be a bound parameter, so it is put into the SQL text; the callers pass fixed
// literals, and the month and person stay bound.
void sil(const Database& db, const char* tablo, int sonucAyi, qint32 no) {
  db.execute(QStringLiteral("DELETE FROM %1 WHERE Per_Ay = ? AND Per_Sira_No = ?").arg(QLatin1String(tablo)),
             {sonucAyi, no});
}

}  // namespace

// These three deletes open no UnitOfWork. A caller whose delete and insert must stand or fall
// together opens one around both, as EkdersSaatleriYaz does.
void EkdersHesabiSil(const Database& db, int sonucAyi, qint32 no) { sil(db, "Ekders_Hesaplari", sonucAyi, no); }
void EkdersDetaylariSil(const Database& db, int sonucAyi, qint32 no) { sil(db, "Ekders_Detaylari", sonucAyi, no); }
void EkdersSaatleriSil(const Database& db, int sonucAyi, qint32 no) { sil(db, "Ekders_Saatleri", sonucAyi, no); }

// The unit of work is needed because detaylariYaz deletes the old rows before it checks the new
// hours; the commit is reached only when it has not thrown.
void EkdersDetaylariYaz(const Database& db, const EkDersDonemBilgisi& k, qint32 no) {
  mvx::db::UnitOfWork is(db);
  EkDersYazici(db).detaylariYaz(k, no);
  is.commit();
}

void EkdersSaatleriYaz(const Database& db, const EkDersDonemBilgisi& k, qint32 no) {
  // What is paid is the kind's total: it is the sum of the day rows written, none below 0.
  for (const EkDersTuru& t : k.Turler) {
    // Hours past the end of k.Gunler have no date to be stored under and are left out of the sum.
    // If they are not 0 the totals differ: 40 hours on dated days and 2 beyond them, against a
    // total of 42, are refused.
    const std::size_t n = std::min(t.GunSaatleri.size(), k.Gunler.size());
    qint64 gunler = 0;
    for (std::size_t g = 0; g < n; ++g) {
      if (t.GunSaatleri[g] < 0) throw IsHatasi(saatYazilmadi(no, t, QStringLiteral("gün saati eksi")), kYazici);
      gunler += t.GunSaatleri[g];
    }
    if (gunler != t.SaatToplami)
      throw IsHatasi(saatYazilmadi(no, t, QStringLiteral("günler %1 saat, toplam %2 saat").arg(gunler).arg(t.SaatToplami)),
                     kYazici);
  }
  // Every kind has passed the checks by now, so bad hours are refused before a stored row is
  // touched.
  mvx::db::UnitOfWork is(db);
  EkdersSaatleriSil(db, k.Ay, no);
  mvx::db::Statement ekle(db, QStringLiteral("INSERT INTO Ekders_Saatleri (Per_Ay, Per_Sira_No, Kodu, Tarih, "
                                             "SaatToplami) VALUES (?, ?, ?, ?, ?)"));
  for (const EkDersTuru& t : k.Turler) {
    const std::size_t n = std::min(t.GunSaatleri.size(), k.Gunler.size());
    for (std::size_t g = 0; g < n; ++g) {
      // Days without hours get no row; EKDERS_HESAPLARI_DOLDUR sets each day to 0 before reading,
      // so they come back as 0.
      if (t.GunSaatleri[g] <= 0) continue;
      ekle.bind(1, k.Ay);
      ekle.bind(2, qint64(no));
      ekle.bind(3, int(t.Kodu));
      ekle.bind(4, k.Gunler[g]);
      ekle.bind(5, t.GunSaatleri[g]);
      ekle.execute();
    }
  }
  is.commit();
}

void EkdersHesabiYaz(const Database& db, int sonucAyi, qint32 no, const EkDersSonucu& s) {
  EkDersYazici(db).hesabiYaz(sonucAyi, no, s);
}

struct EkDersYazici::Ifadeler {
  explicit Ifadeler(const Database& db) : db(db) {}
  Database db;
  // Prepared at their first use.
  mvx::db::Statement sonucSil, detaySil, detayEkle, sonucEkle;
  // The SQL counts only on the first call; afterwards the prepared statement is returned and the
  // text is ignored. Each member must therefore always be asked for with the same SQL.
  mvx::db::Statement& hazir(mvx::db::Statement& st, const QString& sql) {
    if (!st.isPrepared()) st = mvx::db::Statement(db, sql);
    return st;
  }
};

EkDersYazici::EkDersYazici(const Database& db) : i_(std::make_unique<Ifadeler>(db)) {}
// Defined here, where Ifadeler is a complete type, because unique_ptr needs that to delete it.
EkDersYazici::~EkDersYazici() = default;

namespace {
// Serves both kept DELETE statements, which must have the month as first placeholder and the
// person as second.
void satirlariSil(mvx::db::Statement& sil, int sonucAyi, qint32 no) {
  sil.bind(1, sonucAyi);
  sil.bind(2, qint64(no));
  sil.execute();
}
}  // namespace

// Deletes the same row as EkdersHesabiSil, but through the kept statement, so a run over many
// persons prepares it once.
void EkDersYazici::hesabiSil(int sonucAyi, qint32 no) {
  static const QString sql = QStringLiteral("DELETE FROM Ekders_Hesaplari WHERE Per_Ay = ? AND Per_Sira_No = ?");
  satirlariSil(i_->hazir(i_->sonucSil, sql), sonucAyi, no);
}

// Replaces the person's kind rows for month k.Ay. It opens no unit of work, which leaves the
// caller to hold one.
void EkDersYazici::detaylariYaz(const EkDersDonemBilgisi& k, qint32 no) {
  static const QString sil = QStringLiteral("DELETE FROM Ekders_Detaylari WHERE Per_Ay = ? AND Per_Sira_No = ?");
  static const QString sql = QStringLiteral(
      "INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami, SaatUcreti, UcretToplami) "
      "VALUES (?, ?, ?, ?, ?, ?)");
  satirlariSil(i_->hazir(i_->detaySil, sil), k.Ay, no);
  mvx::db::Statement& ekle = i_->hazir(i_->detayEkle, sql);
  // All kinds are checked before the first insert, but the delete above has already run; when this
  // throws, only the caller's unit of work can bring the old rows back.
  for (const EkDersTuru& t : k.Turler)
    if (t.SaatToplami < 0) throw IsHatasi(saatYazilmadi(no, t, QStringLiteral("saat eksi")), kYazici);
  for (const EkDersTuru& t : k.Turler) {
    // A kind without hours leaves no row and is read back as zeros.
    if (t.SaatToplami <= 0) continue;
    ekle.bind(1, k.Ay);
    ekle.bind(2, qint64(no));
    ekle.bind(3, int(t.Kodu));
    ekle.bind(4, t.SaatToplami);
    ekle.bind(5, t.SaatUcreti.dortBasamakli());
    ekle.bind(6, t.UcretToplami);
    ekle.execute();
  }
}

void EkDersYazici::hesabiYaz(int sonucAyi, qint32 no, const EkDersSonucu& s) {
  // Built at the first call and shared by all writers, as the column list does not change while
  // the program runs.
  static const QString sql = [] {
    QStringList yerler;
    for (int i = 0; i < sutunSayisi(); ++i) yerler << QStringLiteral("?");
    return QStringLiteral("INSERT INTO Ekders_Hesaplari (%1) VALUES (%2)")
        .arg(sutunListesi(), yerler.join(QStringLiteral(", ")));
  }();
  mvx::db::Statement& ekle = i_->hazir(i_->sonucEkle, sql);
  // The running index follows sutunListesi step by step; a bind left out or added would shift
  // every value after it into a wrong column.
  int i = 1;
  ekle.bind(i++, sonucAyi);
  ekle.bind(i++, qint64(no));
  ekle.bind(i++, s.PersonelTuru);
  for (const ParaSutunu& p : paraSutunlari()) ekle.bind(i++, p.deger(s));
  ekle.bind(i++, s.SaatToplami);
  ekle.bind(i++, s.SGK_Gunu);
  ekle.bind(i++, s.SGK_EksikGun);
  ekle.bind(i++, s.SGK_EksikGunNedeni);
  ekle.bind(i++, s.SGK_IstenCikisNedeni);
  ekle.bind(i++, s.SGK_IstirahatSuresindeCalismadi);
  ekle.bind(i++, s.GelirVergisiDilimleri);
  // Without recorded rates the list still has one empty QVariant per rate column, so those columns
  // become null and the coefficient after them keeps its position.
  const QVariantList oranlar = s.PrimOranlari ? Odenen::PrimOraniDegerleri(*s.PrimOranlari)
                                              : QVariantList(Odenen::PrimOraniSutunlari().size());
  for (const QVariant& o : oranlar) ekle.bind(i++, o);
  // An unknown coefficient is stored as null, not 0, because OdenenMaasKatsayisi tells unrecorded
  // rows apart by it.
  ekle.bind(i++, s.MaasKatsayisi ? QVariant(*s.MaasKatsayisi) : QVariant());
  ekle.execute();
}

// Finds the one coefficient by which the listed persons' rows with hours were paid. An empty
// result with an empty aciklama means that no such row exists; with a text, that a row lacks its
// coefficient or that rows differ.
std::optional<double> OdenenMaasKatsayisi(const Database& db, int sonucAyi, const QList<qint32>& kisiler,
                                          QString* aciklama) {
  if (aciklama) aciklama->clear();
  QStringList nolar;
  for (qint32 no : kisiler) nolar << QString::number(no);
  std::optional<double> katsayi;
  bool kayitsiz = false, farkli = false;
  // The persons go in as one JSON array text, such as [4,7,12], so a single placeholder serves a
  // list of any length; an empty list becomes [] and matches nothing.
  for (Cursor c = db.query(QStringLiteral("SELECT %1 FROM Ekders_Hesaplari WHERE Per_Ay = ? AND SaatToplami > 0 AND "
                                          "Per_Sira_No IN (SELECT value FROM json_each(?))")
                               .arg(kMaasKatsayisi),
                           {sonucAyi, u'[' + nolar.join(u',') + u']'});
       c.next();) {
    if (c.isNull(0)) {
      kayitsiz = true;
      continue;
    }
    const double k = c.value(0).toDouble();
    // Comparing with the row before is enough: if not all values are equal, some neighbouring pair
    // differs, as in 1, 1, 2. The flag stays set even if a later row returns to the first value.
    if (katsayi && *katsayi != k) farkli = true;
    katsayi = k;
  }
  // Also the way out when no row was found, with katsayi still empty. If a coefficient is missing
  // and others differ, the text below gives the missing one as the reason.
  if (!kayitsiz && !farkli) return katsayi;
  if (aciklama)
    *aciklama = QStringLiteral("Katsayıyla bulunan saat ücretleri tabloda gösterilmedi: %1; her kişinin ödenen saat "
                               "ücreti kendi satırındadır.")
                    .arg(kayitsiz ? QStringLiteral("satırların ödendiği maaş katsayısı kayıtlı değil")
                                  : QStringLiteral("satırlar farklı maaş katsayılarıyla ödenmiş"));
  return std::nullopt;
}

std::optional<EkDersSonucu> EkdersHesabiOku(const Database& db, int sonucAyi, qint32 no) {
  static const QString sql =
      QStringLiteral("SELECT %1 FROM Ekders_Hesaplari WHERE Per_Ay = ? AND Per_Sira_No = ?").arg(sutunListesi());
  Cursor c = db.query(sql, {sonucAyi, no});
  if (!c.next()) return std::nullopt;
  EkDersSonucu s;
  // Columns 0 and 1 are the month and person already known from the query, so reading starts at
  // Per_Ucretli.
  int i = 2;
  s.PersonelTuru = TamSayi(c.value(i++));
  for (const ParaSutunu& p : paraSutunlari()) p.deger(s) = MGenel::NullToCurrency(c.value(i++));
  s.SaatToplami = TamSayi(c.value(i++));
  s.SGK_Gunu = TamSayi(c.value(i++));
  s.SGK_EksikGun = TamSayi(c.value(i++));
  s.SGK_EksikGunNedeni = MGenel::NullToTrimmedString(c.value(i++));
  s.SGK_IstenCikisNedeni = MGenel::NullToTrimmedString(c.value(i++));
  s.SGK_IstirahatSuresindeCalismadi = MGenel::NullToTrimmedString(c.value(i++));
  s.GelirVergisiDilimleri = MGenel::NullToTrimmedString(c.value(i++));
  // The rate reader asks for its columns by offset from 0, so the start is fixed here; i then
  // steps over the whole block to reach the coefficient.
  const int ilk = i;
  s.PrimOranlari = Odenen::PrimOranlariniOku([&c, ilk](int n) { return c.value(ilk + n); });
  i += int(Odenen::PrimOraniSutunlari().size());
  if (const QVariant k = c.value(i++); !k.isNull()) s.MaasKatsayisi = k.toDouble();
  return s;
}

// Fills the kinds of k from the stored rows. A negative tur loads all kinds and returns the result
// row, if there is one; otherwise only the kind at that position is loaded and the return is
// always empty, which then says nothing about a stored result. A position past the end changes
// nothing.
std::optional<EkDersSonucu> EKDERS_HESAPLARI_DOLDUR(const Database& db, EkDersDonemBilgisi& k, qint32 no, int tur) {
  const bool tek = tur >= 0;
  if (tek && tur >= int(k.Turler.size())) return std::nullopt;
  const std::size_t gunSayisi = k.Gunler.size();
  QHash<int, std::size_t> siralar;  // kind code -> position
  for (std::size_t i = 0; i < k.Turler.size(); ++i) {
    if (tek && int(i) != tur) continue;
    EkDersTuru& t = k.Turler[i];
    // Cleared first because kinds and days without hours have no rows; old figures would otherwise
    // survive the load.
    t.SaatToplami = 0;
    t.SaatUcreti = TamTutar();
    t.UcretToplami = Para();
    t.GunSaatleri.assign(gunSayisi, 0);
    siralar.insert(t.Kodu, i);
  }
  const QString turKosulu = tek ? QStringLiteral(" AND Kodu = ?") : QString();
  // Both queries below use these parameters, so each must keep the order month, person and then,
  // for a single kind, the code that turKosulu appends.
  mvx::db::Params p{k.Ay, no};
  if (tek) p.add(int(k.Turler[std::size_t(tur)].Kodu));
  for (Cursor c = db.query(QStringLiteral("SELECT Kodu, SaatToplami, SaatUcreti, UcretToplami FROM Ekders_Detaylari "
                                          "WHERE Per_Ay = ? AND Per_Sira_No = ?") +
                               turKosulu,
                           p);
       c.next();) {
    const auto it = siralar.constFind(TamSayi(c.value(0)));
    // Rows whose code is not among the kinds being loaded are passed over.
    if (it == siralar.cend()) continue;
    EkDersTuru& t = k.Turler[*it];
    t.SaatToplami = TamSayi(c.value(1));
    t.SaatUcreti = TamTutar::tutarindan(MGenel::NullToCurrency(c.value(2)));
    t.UcretToplami = MGenel::NullToCurrency(c.value(3));
  }
  // Maps a date to its position in GunSaatleri: with k.Gunler running daily from 15 March, the
  // hours of 17 March go to index 2. Rows with an unreadable date or one outside k.Gunler are
  // skipped.
  QHash<QDate, std::size_t> gunler;
  for (std::size_t g = 0; g < gunSayisi; ++g) gunler.insert(k.Gunler[g], g);
  for (Cursor c = db.query(QStringLiteral("SELECT Kodu, Tarih, SaatToplami FROM Ekders_Saatleri "
                                          "WHERE Per_Ay = ? AND Per_Sira_No = ?") +
                               turKosulu,
                           p);
       c.next();) {
    const auto it = siralar.constFind(TamSayi(c.value(0)));
    if (it == siralar.cend()) continue;
    const std::optional<QDate> tarih = mvx::common::degerTarih(c.value(1));
    if (!tarih) continue;
    const auto g = gunler.constFind(*tarih);
    if (g == gunler.cend()) continue;
    k.Turler[*it].GunSaatleri[*g] = TamSayi(c.value(2));
  }
  if (tek) return std::nullopt;
  return EkdersHesabiOku(db, k.Ay, no);
}

}  // namespace Module_EkDers
