#include "common/NumaraKusagi.h"
#include "common/AyDenetimi.h"

#include "common/VeritabaniAc.h"
#include "common/KurumKimligi.h"
#include "platform/db/Schema.h"
#include "platform/io/SharedFile.h"
#include "platform/db/DbError.h"
#include "platform/db/SqliteFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>
#include <QUuid>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>

namespace Numaralama {

namespace db = mvx::db;
using Cakisma::Kisi;

namespace {
constexpr qint64 kKimlikleYuklendi = -2;  // a Yukleme whose persons decide alone
}  // namespace

// ---- the kinds of work that may write numbered rows ----------------------------------------------

namespace {

db::WorkKinds tur(Birim b) { return db::workKind(int(b)); }

const QStringList& kisiTablolari() {
  // Every table keyed by the person's number: Per_Sira_No, the relatives' Per_Sira and the 4/C
  // overtime's Per_No.
  static const QStringList t{
      QStringLiteral("Personel_Genel"),           QStringLiteral("Akrabalar"),
      QStringLiteral("Personel_Fiili_Itibari"),   QStringLiteral("Personel_Icra"),
      QStringLiteral("Personel_OzelKesinti"),     QStringLiteral("Personel_Terfi_Bilgileri"),
      QStringLiteral("Personel_Aylik_Hesap"),     QStringLiteral("Personel_Kistel"),
      QStringLiteral("Personel_Terfii"),          QStringLiteral("Personel_EkDers"),
      QStringLiteral("Personel_EkDers_AylikProgram"), QStringLiteral("Personel_EmekliKesintileri"),
      QStringLiteral("Personel_FazlaMesai"),      QStringLiteral("Personel_Sendika_Aidat"),
      QStringLiteral("Personel_Egitim_Odenegi"),  QStringLiteral("Ekders_Hesaplari"),
      QStringLiteral("Ekders_Detaylari"),         QStringLiteral("Ekders_Saatleri"),
      QStringLiteral("Ekders_Haftalik"),          QStringLiteral("MVX_SONUC_DUZELTME")};
  return t;
}

bool tabloVar(const db::Database& d, const QString& sema, const QString& tablo) {
  return d.lookup(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE")
                      .arg(sema),
                  {tablo})
      .isValid();
}

// The file open under `sema`: the payroll database and the shared database by their names, or by
// the tables only they hold.
QString dosyasi(const db::Database& d, const QString& sema) {
  if (sema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0) return d.filePath();
  for (db::Cursor c = d.query(QStringLiteral("SELECT name, file FROM pragma_database_list")); c.next();)
    if (c.value(0).toString().compare(sema, Qt::CaseInsensitive) == 0) return c.value(1).toString();
  return {};
}

}  // namespace

int beyan(Birim tur) {
  if (tur == Birim::Kisi) throw std::logic_error("Numaralama::Birim::Kisi is opened by KisiBirimi only");
  if (tur == Birim::Kurum) throw std::logic_error("Numaralama::Birim::Kurum is opened by KurumBirimi and KurumTuru only");
  return int(tur);
}

const QList<KisiReferansSutunu>& KisiReferansSutunlari() {
  static const QList<KisiReferansSutunu> r{
      // The month's paymaster, with his name as the signatures print it.
      {QStringLiteral("Sabit_Bilgiler"), QStringLiteral("Sb_MutemetPersonelNo"),
       {QStringLiteral("Sb_Mutemet_Adi"), QStringLiteral("Sb_Mutemet_Soyadi")}},
  };
  return r;
}

db::WriteGuard BordroKorumasi() {
  // Every kind but the institution list's may write a person's rows: each says which work it is.
  const db::WorkKinds hepsi = tur(Birim::Kisi) | tur(Birim::SatirDenetimli) | tur(Birim::IcOkunan) |
                              tur(Birim::YeniKisi) | tur(Birim::Devir) | tur(Birim::Sema) | tur(Birim::GeriYukleme) |
                              tur(Birim::NumaraTasima) | tur(Birim::Aktarim) | tur(Birim::Tanim) |
                              tur(Birim::TestFiksturu);
  // A run's writer writes the results of its checked list and what the run carries with them (a
  // promotion applied, garnishment carried to the next month), never a person's relatives.
  db::WriteGuard g;
  for (const QString& t : kisiTablolari())
    g.push_back({t, hepsi | (t == QLatin1String("Akrabalar") ? 0 : tur(Birim::HesapSonucu)), {}});
  // A person's number kept as a value elsewhere (the month's paymaster) is written by a checked
  // person unit, or by work that makes the row from the file's own rows inside its unit (copies,
  // moves, imports, schema steps, a restore), never by a number a screen held.
  const db::WorkKinds referans = tur(Birim::Kisi) | tur(Birim::Devir) | tur(Birim::Sema) | tur(Birim::GeriYukleme) |
                                 tur(Birim::NumaraTasima) | tur(Birim::Aktarim) | tur(Birim::TestFiksturu);
  for (const KisiReferansSutunu& r : KisiReferansSutunlari()) g.push_back({r.tablo, referans, r.sutun});
  return g;
}

db::WriteGuard SabitKorumasi() {
  // The list itself, and the notes kept by an institution's number (which institutions' payroll
  // databases may hold corrected results): written in a checked institution unit.
  const db::WorkKinds kurum = tur(Birim::Kurum) | tur(Birim::Sema) | tur(Birim::GeriYukleme) | tur(Birim::TestFiksturu);
  return {{QStringLiteral("Okullar"), kurum, {}}, {QStringLiteral("MVX_DUZELTME_KURUMLARI"), kurum, {}}};
}

namespace {
// The payroll database's stamp of its institution (common/KurumKimligi.h): written by its maker
// (a schema step), a restore, or a test's fixture; never by the work of a screen.
db::WriteGuard damgaKorumasi() {
  return {{kDamgaTablosu, tur(Birim::Sema) | tur(Birim::GeriYukleme) | tur(Birim::TestFiksturu), {}}};
}
}  // namespace

void YazmaDenetimiKur() {
  {
    db::setGuardProvider([](const db::Database& d, const QString& sema) -> db::WriteGuard {
      const QString ad = QFileInfo(dosyasi(d, sema)).completeBaseName();
      if (ad.compare(QLatin1String("BORDRO"), Qt::CaseInsensitive) == 0 ||
          (tabloVar(d, sema, QStringLiteral("Personel_Genel")) && tabloVar(d, sema, QStringLiteral("Sabit_Bilgiler"))))
      {
        db::WriteGuard g = BordroKorumasi();
        for (const db::GuardedTable& t : damgaKorumasi()) g.push_back(t);
        return g;
      }
      if (ad.compare(QLatin1String("SABIT"), Qt::CaseInsensitive) == 0 ||
          (tabloVar(d, sema, QStringLiteral("Okullar")) && tabloVar(d, sema, QStringLiteral("Kullanici"))))
        return SabitKorumasi();
      return {};
    });
  }
}

// ---- the generation -----------------------------------------------------------------------------

qint64 Kusak(const db::Database& d) { return d.lookup(QStringLiteral("PRAGMA user_version")).toLongLong(); }

namespace {
// The header integer is 32 bits: the generation runs round well before it would overflow.
qint64 sonraki(qint64 k) { return k >= 0x7FFFFFF0 ? 1 : k + 1; }
}  // namespace

void Yukselt(const db::Database& d) {
  if (!d.inTransaction()) throw std::logic_error("Numaralama::Yukselt outside a unit of work");
  d.execute(QStringLiteral("PRAGMA user_version = %1").arg(sonraki(Kusak(d))));
}

namespace {

// A plain connection to a file, closed when it goes. The generation is a field of the file's
// header: it is read and written without the catalogue, which the layer's open reads whole (a
// payroll database's some milliseconds, twice for every member put back).
using DuzBaglanti = db::SqliteHandle;

// The generation of the file open on `db`; std::nullopt when it cannot be read (no database).
std::optional<qint64> dosyaKusagi(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  std::optional<qint64> k;
  if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    k = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  return k;
}

}  // namespace

namespace {

// The generation of the file `hedef` about to be replaced; 0 when it is no database (it is
// overwritten whole: the replacement's own generation suffices).
qint64 yerineGecilenKusak(const QString& hedef) {
  DuzBaglanti h;
  if (!h.open(hedef, SQLITE_OPEN_READONLY)) return 0;
  sqlite3_busy_timeout(h.get(), 5000);
  return dosyaKusagi(h.get()).value_or(0);
}

}  // namespace

void YerineGecerken(const db::Database& yeni, const QString& hedef) {
  if (!yeni.inTransaction()) throw std::logic_error("Numaralama::YerineGecerken outside a unit of work");
  if (!QFileInfo::exists(hedef)) return;
  const qint64 eski = yerineGecilenKusak(hedef);
  yeni.execute(QStringLiteral("PRAGMA user_version = %1").arg(sonraki(std::max(eski, Kusak(yeni)))));
}

void GeriYuklemedenOnce(const QString& uye, const QString& hedef) {
  if (!QFileInfo::exists(hedef) || !QFileInfo::exists(uye)) return;
  const qint64 eski = yerineGecilenKusak(hedef);
  const QString dosya = QFileInfo(uye).absoluteFilePath();
  DuzBaglanti u;
  if (!u.open(uye, SQLITE_OPEN_READWRITE)) throw db::DbError(db::DbError::Kind::NotADatabase, dosya, {}, u.error());
  sqlite3_busy_timeout(u.get(), 5000);
  const std::optional<qint64> kendi = dosyaKusagi(u.get());
  if (!kendi)
    throw db::DbError(db::DbError::Kind::NotADatabase, dosya, QStringLiteral("PRAGMA user_version"), u.error(),
                      sqlite3_extended_errcode(u.get()));
  // Written as every write of the program is: through a rollback journal, synced (the member is
  // what the restore's journal puts back after a crash).
  const QByteArray sql = QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; PRAGMA user_version = %1")
                             .arg(sonraki(std::max(eski, *kendi)))
                             .toUtf8();
  if (const int rc = sqlite3_exec(u.get(), sql.constData(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
    throw db::DbError(db::DbError::Kind::Sql, dosya, QString::fromUtf8(sql), u.error(rc), sqlite3_extended_errcode(u.get()));
}

// ---- persons ------------------------------------------------------------------------------------

Yukleme Yukle(const db::Database& bordroDb, QList<Kisi> kisiler) { return {Kusak(bordroDb), std::move(kisiler)}; }

namespace {
bool tcYok(const Kisi& k) { return k.tcKimlikNo.trimmed().isEmpty(); }
QString adAnahtari(const Kisi& k) { return Cakisma::AdAnahtari(k.adSoyad()); }
// How many persons of month `ay` without an identity number are named as `k` (an indexed read of
// the month's numbers, names compared as NeredeBul does).
int adaslar(const db::Database& d, const Kisi& k) {
  int n = 0;
  const QString anahtar = adAnahtari(k);
  for (db::Cursor c = d.query(QStringLiteral("SELECT Per_Ad, Per_Soyad FROM Personel_Genel WHERE Per_Ay = ? AND "
                                             "COALESCE(TRIM(Per_TcKimlikNo), '') = ''"),
                              {k.ay});
       c.next();) {
    auto metin = [&](int i) { return c.value(i).isNull() ? QString() : c.value(i).toString(); };
    if (adAnahtari(Cakisma::KisiYap(0, k.ay, {}, metin(0), metin(1))) == anahtar) ++n;
  }
  return n;
}
}  // namespace

Yukleme KisiYukle(const db::Database& bordroDb, qint32 siraNo, int ay) {
  Yukleme y{Kusak(bordroDb), {}};
  if (auto k = Cakisma::KisiOku(bordroDb, siraNo, ay)) {
    if (tcYok(*k)) k->adTek = adaslar(bordroDb, *k) <= 1;
    y.kisiler << *k;
  }
  return y;
}

Yukleme Kimlikle(QList<Kisi> kisiler) { return {kKimlikleYuklendi, std::move(kisiler)}; }

Yukleme AyYukle(const db::Database& d, int ay) {
  Yukleme y{Kusak(d), {}};
  for (db::Cursor c = d.query(QStringLiteral("SELECT Per_Sira_No, Per_TcKimlikNo, Per_Ad, Per_Soyad FROM Personel_Genel "
                                             "WHERE Per_Ay = ? AND Per_Sira_No IS NOT NULL ORDER BY Per_Sira_No"),
                              {ay});
       c.next();) {
    auto metin = [&](int i) { return c.value(i).isNull() ? QString() : c.value(i).toString(); };
    y.kisiler << Cakisma::KisiYap(c.value(0).toInt(), ay, metin(1), metin(2), metin(3));
  }
  // Names held by more than one person without an identity number prove nothing.
  QHash<QString, int> adlar;
  for (const Kisi& k : std::as_const(y.kisiler))
    if (tcYok(k)) ++adlar[adAnahtari(k)];
  for (Kisi& k : y.kisiler)
    if (tcYok(k)) k.adTek = adlar.value(adAnahtari(k)) <= 1;
  return y;
}

Yukleme Kisinin(const Yukleme& liste, qint32 siraNo) {
  Yukleme y{liste.kusak, {}};
  for (const Kisi& k : liste.kisiler)
    if (k.siraNo == siraNo) {
      y.kisiler << k;
      break;
    }
  return y;
}

QStringList Secilenler::adlar() const {
  QStringList l;
  l.reserve(numaralar.size());
  for (qsizetype i = 0; i < numaralar.size(); ++i) {
    const std::optional<Cakisma::Kisi>& k = i < listelenenler.size() ? listelenenler[i] : std::nullopt;
    l << (k ? QString::number(numaralar[i]) + QStringLiteral(" - ") + k->adSoyad() : QString::number(numaralar[i]));
  }
  return l;
}

QStringList Secilenler::gecilenMetinleri() const {
  QStringList l;
  for (const Kayan& k : gecilenler) l << k.metin();
  return l;
}

namespace {

// The month's persons as read (AyYukle), by number.
class AyinKisileri {
 public:
  AyinKisileri(const Yukleme& y, int ay) : liste_(y.kisiler), ay_(ay) {
    nolar_.reserve(liste_.size());
    for (const Kisi& k : liste_) nolar_.insert(k.siraNo, &k);
  }
  int ay() const { return ay_; }
  const QList<Kisi>& liste() const { return liste_; }
  std::optional<Kisi> kisi(qint32 no) const {
    const Kisi* k = nolar_.value(no);
    return k ? std::optional<Kisi>(*k) : std::nullopt;
  }
  // How many of the month's persons without an identity number are named as `k` (adaslar).
  // The names are counted when first asked: a list whose numbers have not moved never asks.
  int adaslar(const Kisi& k) const {
    if (!adlar_) {
      adlar_.emplace();
      for (const Kisi& l : liste_)
        if (tcYok(l)) ++(*adlar_)[adAnahtari(l)];
    }
    return adlar_->value(adAnahtari(k));
  }

 private:
  const QList<Kisi>& liste_;
  int ay_;
  QHash<qint32, const Kisi*> nolar_;
  mutable std::optional<QHash<QString, int>> adlar_;  // name key -> persons without an identity number
};

// Where `kisi` is among `satirlar` (his month's persons in number order): see NeredeBul.
std::optional<qint32> arasindaBul(const QList<Kisi>& satirlar, const Kisi& kisi) {
  std::optional<qint32> adla;
  int adlaSayisi = 0;
  const QString tc = kisi.tcKimlikNo.trimmed();
  for (const Kisi& satir : satirlar) {
    if (!tc.isEmpty() && !satir.tcKimlikNo.isEmpty()) {
      if (tc == satir.tcKimlikNo) return satir.siraNo;
      continue;
    }
    if (Cakisma::AyniAd(kisi.adSoyad(), satir.adSoyad())) {
      adla = satir.siraNo;
      ++adlaSayisi;
    }
  }
  // A name held by two persons tells nothing.
  return adlaSayisi == 1 ? adla : std::nullopt;
}

// One listed person sorted: kept (nullopt) or passed over; from `ayin` when he was listed in its
// month, else from the database.
// `adlaSinirli`: the numbers may have moved since the load (the generation moved, or the persons
// were given by identities alone): a name then proves who he is only where it is unique.
std::optional<Kayan> kaydiMi(const db::Database& d, const Kisi& k, const AyinKisileri* ayin, bool adlaSinirli = true) {
  const bool bellekte = ayin && ayin->ay() == k.ay;
  const std::optional<Kisi> simdiki = bellekte ? ayin->kisi(k.siraNo) : Cakisma::KisiOku(d, k.siraNo, k.ay);
  if (simdiki && Cakisma::AyniKisi(k, *simdiki)) {
    // Told by the identity number: his. Told by the name: his only where no other person without
    // an identity number had that name in the month as loaded, nor has it now.
    if (!adlaSinirli || (!tcYok(k) && !tcYok(*simdiki))) return std::nullopt;
    int simdikiAdaslar = 0;
    if (k.adTek) {
      if (bellekte) {
        simdikiAdaslar = ayin->adaslar(k);
      } else {
        simdikiAdaslar = adaslar(d, k);
      }
    }
    if (k.adTek && simdikiAdaslar <= 1) return std::nullopt;
    Kayan kayan{k, std::nullopt, simdiki->adSoyad()};
    kayan.adiTekDegil = true;
    return kayan;
  }
  Kayan kayan{k, bellekte ? arasindaBul(ayin->liste(), k) : NeredeBul(d, k),
              simdiki ? simdiki->adSoyad() : QString()};
  if (kayan.simdikiNo == k.siraNo) kayan.simdikiNo.reset();  // his name changed under his own number
  return kayan;
}

Secilenler listeDenetle(const db::Database& d, const Yukleme& yuklenen, const QList<qint32>& numaralar,
                        const QString& rutin, const Yukleme* simdiki, int ay) {
  // Never loaded: refused. Given by identities alone (Kimlikle): a row without its person is passed over.
  if (yuklenen.kusak < 0 && yuklenen.kusak != kKimlikleYuklendi) throw NumaraKaydi({}, rutin);
  const bool kaydi = yuklenen.kusak == kKimlikleYuklendi || (simdiki ? simdiki->kusak : Kusak(d)) != yuklenen.kusak;
  std::optional<AyinKisileri> ayin;
  if (simdiki) ayin.emplace(*simdiki, ay);
  QHash<qint32, const Kisi*> listelenen;
  listelenen.reserve(yuklenen.kisiler.size());
  for (const Kisi& k : yuklenen.kisiler) listelenen.insert(k.siraNo, &k);
  Secilenler s;
  s.numaralar.reserve(numaralar.size());
  s.listelenenler.reserve(numaralar.size());
  for (qint32 no : numaralar) {
    const auto it = listelenen.constFind(no);
    if (it == listelenen.cend()) {
      if (kaydi) {
        Kayan k;
        k.kisi.siraNo = no;
        s.gecilenler << k;
      } else {
        s.numaralar << no;
        s.listelenenler << std::nullopt;
      }
      continue;
    }
    const Kisi& kisi = **it;
    if (std::optional<Kayan> kayan = kaydiMi(d, kisi, ayin ? &*ayin : nullptr, kaydi)) {
      s.gecilenler << *kayan;
    } else {
      s.numaralar << no;
      s.listelenenler << kisi;
    }
  }
  return s;
}

}  // namespace

Secilenler ListeDenetle(const db::Database& d, const Yukleme& yuklenen, const QList<qint32>& numaralar,
                        const QString& rutin) {
  return listeDenetle(d, yuklenen, numaralar, rutin, nullptr, 0);
}

Secilenler ListeDenetle(const db::Database& d, const Yukleme& yuklenen, const QList<qint32>& numaralar,
                        const Yukleme& simdiki, int ay, const QString& rutin) {
  return listeDenetle(d, yuklenen, numaralar, rutin, &simdiki, ay);
}

QString Kayan::metin() const {
  const QString ad = kisi.adSoyad().isEmpty() ? QStringLiteral("(adı yok)") : kisi.adSoyad();
  if (adiTekDegil)
    return QStringLiteral("%1 - %2: bu ayda aynı adı taşıyan başka personel de var ve TC kimlik numarası kayıtlı "
                          "değil; %1 numaradaki kaydın onun olduğu anlaşılamadı")
        .arg(kisi.siraNo)
        .arg(ad);
  if (simdikiNo) return QStringLiteral("%1 - %2: şimdi %3 numarada").arg(kisi.siraNo).arg(ad).arg(*simdikiNo);
  QString m = QStringLiteral("%1 - %2: bu ayda artık kayıtlı değil").arg(kisi.siraNo).arg(ad);
  if (!numaradaki.isEmpty()) m += QStringLiteral("; %1 numara şimdi %2 personelinin").arg(kisi.siraNo).arg(numaradaki);
  return m;
}

std::optional<qint32> NeredeBul(const db::Database& d, const Kisi& kisi) {
  return arasindaBul(AyYukle(d, kisi.ay).kisiler, kisi);
}

QString KisiYeri::yokMetni() const {
  if (no || !kayan) return {};
  return QStringLiteral("Ekrandaki personel bulunamadı; personel numaraları başka bir kullanıcının işlemiyle "
                        "değişti:\n  %1\nEkranda hiçbir personel gösterilmiyor.")
      .arg(kayan->metin());
}

namespace {
bool kimliksiz(const Kisi& k) { return k.tcKimlikNo.trimmed().isEmpty() && k.adSoyad().isEmpty(); }
}  // namespace

KisiYeri KisiYeriBul(const db::Database& d, const Kisi& gosterilen) {
  if (kimliksiz(gosterilen)) return {gosterilen.siraNo, {}};
  std::optional<Kayan> kayan = kaydiMi(d, gosterilen, nullptr);
  if (!kayan) return {gosterilen.siraNo, {}};
  return {kayan->simdikiNo, std::move(kayan)};
}

KisiYeri KisiyiYenidenYukle(const db::Database& d, const Kisi& gosterilen,
                            const std::function<Yukleme(qint32 no)>& yukle, const QString& rutin) {
  std::optional<Kayan> ilkKayan;
  for (int deneme = 0; deneme < 3; ++deneme) {
    KisiYeri yer = KisiYeriBul(d, gosterilen);
    if (!ilkKayan) ilkKayan = yer.kayan;
    if (!yer.no) return yer;
    const Yukleme yuklenen = yukle(*yer.no);
    Kisi buradaki = gosterilen;
    buradaki.siraNo = *yer.no;
    if (kimliksiz(gosterilen) ||
        (!yuklenen.kisiler.isEmpty() && Cakisma::AyniKisi(buradaki, yuklenen.kisiler.front()))) {
      // A move is told from the number he was shown at.
      if (!yer.kayan && ilkKayan) {
        yer.kayan = ilkKayan;
        yer.kayan->simdikiNo = yer.no;
      }
      return yer;
    }
  }
  throw IsHatasi(QStringLiteral("Personel numaraları başka bir kullanıcı tarafından değiştirilmeye devam ediyor. "
                                "Lütfen daha sonra tekrar deneyiniz."),
                 rutin);
}

QString GecilenMetni(const db::Database& d, const Kisi& kisi) {
  if (const std::optional<Kayan> k = kaydiMi(d, kisi, nullptr)) return k->metin();
  return QStringLiteral("%1 - %2").arg(kisi.siraNo).arg(kisi.adSoyad());
}

QList<Kayan> Kayanlar(const db::Database& d, const QList<Kisi>& kisiler) { return Ayir(d, kisiler).kayanlar; }

QList<Kayan> Kayanlar(const db::Database& d, const QList<Kisi>& kisiler, const Yukleme& simdiki, int ay) {
  const AyinKisileri ayin(simdiki, ay);
  QList<Kayan> l;
  for (const Kisi& k : kisiler)
    if (std::optional<Kayan> kayan = kaydiMi(d, k, &ayin)) l << *kayan;
  return l;
}

struct AyDenetimi::Veri {
  Veri(Yukleme y, int ay) : simdiki(std::move(y)), ayin(simdiki, ay) {}
  const Yukleme simdiki;
  const AyinKisileri ayin;  // refers to simdiki
};

AyDenetimi::AyDenetimi(Yukleme simdiki, int ay) : v_(std::make_unique<const Veri>(std::move(simdiki), ay)) {}
AyDenetimi::~AyDenetimi() = default;

QList<Kayan> AyDenetimi::kayanlar(const db::Database& d, const QList<Kisi>& kisiler) const {
  QList<Kayan> l;
  for (const Kisi& k : kisiler)
    if (std::optional<Kayan> kayan = kaydiMi(d, k, &v_->ayin)) l << *kayan;
  return l;
}

QStringList Ayrim::kayanMetinleri() const {
  QStringList l;
  for (const Kayan& k : kayanlar) l << k.metin();
  return l;
}

Ayrim Ayir(const db::Database& d, const QList<Kisi>& kisiler) {
  Ayrim a;
  for (const Kisi& k : kisiler) {
    if (std::optional<Kayan> kayan = kaydiMi(d, k, nullptr))
      a.kayanlar << *kayan;
    else
      a.tutanlar << k;
  }
  return a;
}

namespace {
const QString& kaymaNedeni() {
  static const QString s = QStringLiteral(
      "Personel numaraları siz bu bilgileri ekrana getirdikten sonra başka bir kullanıcı tarafından değiştirildi "
      "(personel kayıt iptali, kurumlar arası aktarım, sıra numarası düzenleme ya da yedekten geri yükleme).");
  return s;
}
}  // namespace

QString RetMetni(const QList<Kayan>& kayanlar) {
  if (kayanlar.isEmpty())
    return kaymaNedeni() +
           QStringLiteral("\nBilgiler başka bir personelin üzerine yazılmasın diye hiçbir şey kaydedilmedi. "
                          "Lütfen ekranı kapatıp yeniden açınız.");
  return RetMetni(kayanlar, QStringLiteral("Hiçbir şey kaydedilmedi. Lütfen bilgileri yeniden ekrana getiriniz."));
}

QString RetMetni(const QList<Kayan>& kayanlar, const QString& sonuc) {
  QStringList satirlar;
  for (const Kayan& k : kayanlar) satirlar << k.metin();
  return kaymaNedeni() + (satirlar.isEmpty() ? QString() : QStringLiteral("\n\n") + satirlar.join(u'\n')) +
         QStringLiteral("\n\n") + sonuc;
}

NumaraKaydi::NumaraKaydi(QList<Kayan> kayanlar, const QString& rutin)
    : IsHatasi(RetMetni(kayanlar), rutin), kayanlar_(std::move(kayanlar)) {
  ongorulenRetOlarakIsaretle();
}

NumaraKaydi::NumaraKaydi(QList<Kayan> kayanlar, const QString& rutin, const QString& sonuc)
    : IsHatasi(RetMetni(kayanlar, sonuc), rutin), kayanlar_(std::move(kayanlar)) {
  ongorulenRetOlarakIsaretle();
}

KisiBirimi::KisiBirimi(const db::Database& bordroDb, const Yukleme& yuklenen, const QString& rutin)
    : db_(bordroDb), is_(bordroDb, int(Birim::Kisi)) {
  const bool kaydi = Kusak(db_) != yuklenen.kusak;
  if (yuklenen.kisiler.isEmpty()) {
    if (kaydi || yuklenen.kusak < 0) throw NumaraKaydi({}, rutin);
    return;
  }
  // The persons are checked whatever the generation says: a person's month row may also have been
  // deleted on its own.
  QList<Kayan> kayanlar;
  const bool adlaSinirli = kaydi || yuklenen.kusak == kKimlikleYuklendi;
  for (const Kisi& k : yuklenen.kisiler)
    if (std::optional<Kayan> kayan = kaydiMi(db_, k, nullptr, adlaSinirli)) kayanlar << *kayan;
  if (!kayanlar.isEmpty()) throw NumaraKaydi(std::move(kayanlar), rutin);
}

KisiBirimi::KisiBirimi(const db::Database& bordroDb, const Yukleme& yuklenen, const QList<qint32>& numaralar,
                       const QString& rutin)
    : db_(bordroDb), is_(bordroDb, int(Birim::Kisi)), secilenler_(ListeDenetle(db_, yuklenen, numaralar, rutin)) {}

namespace {
const db::Database& runIcinde(const db::Database& d) {
  if (!d.inTransaction())
    throw std::logic_error("Numaralama::KisiBirimi: a run's month read is used outside the run's unit of work");
  return d;
}
}  // namespace

KisiBirimi::KisiBirimi(const db::Database& bordroDb, const Yukleme& yuklenen, const AyDenetimi& ay,
                       const QString& rutin)
    : db_(runIcinde(bordroDb)), is_(bordroDb, int(Birim::Kisi)) {
  if (yuklenen.kusak != kKimlikleYuklendi || yuklenen.kisiler.isEmpty())
    throw std::logic_error("Numaralama::KisiBirimi: a run's month read checks persons given by identities alone");
  if (QList<Kayan> kayanlar = ay.kayanlar(db_, yuklenen.kisiler); !kayanlar.isEmpty())
    throw NumaraKaydi(std::move(kayanlar), rutin);
}

KisiReferansTuru::KisiReferansTuru(const db::Database& bordroDb, qint32 no, const Yukleme& yuklenen,
                                   const QString& rutin) {
  if (!bordroDb.inTransaction()) throw std::logic_error("Numaralama::KisiReferansTuru outside a unit of work");
  if (no != 0) {
    if (!yuklenen.kisiler.isEmpty()) {
      if (yuklenen.kisiler.size() != 1 || yuklenen.kisiler.front().siraNo != no)
        throw std::logic_error("Numaralama::KisiReferansTuru: the load is not of the number written");
      const bool kaydi = Kusak(bordroDb) != yuklenen.kusak;
      if (std::optional<Kayan> kayan =
              kaydiMi(bordroDb, yuklenen.kisiler.front(), nullptr, kaydi || yuklenen.kusak == kKimlikleYuklendi))
        throw NumaraKaydi({*kayan}, rutin);
    } else if (yuklenen.kusak < 0 || Kusak(bordroDb) != yuklenen.kusak) {
      throw NumaraKaydi({}, rutin);
    }
  }
  kapsam_.emplace(bordroDb, int(Birim::Kisi));
}

// ---- institutions -------------------------------------------------------------------------------

namespace {
// The generation read when the program's institution was chosen, with the shared database and the
// institution it was read for (another folder or institution: not known).
struct Secim {
  QString sabit;
  int kurumNo = 0;
  qint64 kusak = -1;
};
Secim& secim() {
  static Secim s;
  return s;
}
}  // namespace

void KurumSecildi(const Donem& donem) {
  secim() = {};
  try {
    if (donem.SabitDb.isOpen()) secim() = {donem.SabitDb.filePath(), donem.KurumNo, Kusak(donem.SabitDb)};
  } catch (const std::exception&) {
    // read at the first opening
  }
}

namespace {
void kurumDenetle(const Donem& donem, const QString& sonuc);
}  // namespace
void KurumSecildi(const Donem& donem, qint64 kusak) {
  secim() = {};
  if (donem.SabitDb.isOpen()) secim() = {donem.SabitDb.filePath(), donem.KurumNo, kusak};
}

QString KurumNerede(const db::Database& sabitDb, const QString& adi) {
  const QString ad = adi.simplified();
  if (ad.isEmpty()) return {};
  for (db::Cursor c = sabitDb.query(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar ORDER BY OkulNo")); c.next();)
    if (c.value(1).toString().simplified().compare(ad, Qt::CaseInsensitive) == 0)
      return QStringLiteral(" %1 kurumu şimdi %2 numarada.").arg(ad).arg(c.value(0).toInt());
  return QStringLiteral(" %1 kurumu artık listede yok.").arg(ad);
}

void KurumDenetle(const Donem& donem) {
  kurumDenetle(donem, QStringLiteral("%1 numaralı kurumun bordro veritabanı açılmadı. Lütfen kurumu yeniden seçiniz.")
                          .arg(donem.KurumNo));
}

KurumBirimi::KurumBirimi(const db::Database& sabitDb) : is_(sabitDb, int(Birim::Kurum)) {}

KurumBirimi::KurumBirimi(const Donem& donem) : is_(donem.SabitDb, int(Birim::Kurum)) {
  kurumDenetle(donem, QStringLiteral("%1 numaralı kurumun bilgileri kaydedilmedi. Lütfen kurumu yeniden seçiniz.")
                          .arg(donem.KurumNo));
}

KurumYuklemesi KurumlariYukle(const db::Database& sabitDb) {
  KurumYuklemesi y;
  y.kusak = Kusak(sabitDb);  // before the rows: a move between the two is seen as a move
  const bool kimlikli = db::columnExists(sabitDb, QStringLiteral("Okullar"), kKimlikSutunu);
  for (db::Cursor c = sabitDb.query(QStringLiteral("SELECT OkulNo, OkulAdi, %1 FROM Okullar ORDER BY OkulNo")
                                        .arg(kimlikli ? QStringLiteral("OkulKimligi") : QStringLiteral("NULL")));
       c.next();)
    y.kurumlar.append({c.value(0).toInt(), c.value(1).toString(), c.value(2).toString().trimmed()});
  return y;
}

namespace {
// Of the institutions listed in `yuklenen`, those still under their numbers (inside the caller's
// unit of work); the others named where they are now.
void kurumlariAyir(const db::Database& sabitDb, const KurumYuklemesi& yuklenen, QSet<int>& tutanlar,
                   QStringList& gecilenler) {
  if (yuklenen.kusak < 0) {
    for (const KurumKaydi& k : yuklenen.kurumlar)
      gecilenler << QStringLiteral("%1 (%2): kurum listesi okunmadan yazılamaz.").arg(k.ad.simplified()).arg(k.no);
    return;
  }
  const bool kaydi = Kusak(sabitDb) != yuklenen.kusak;
  QHash<int, QString> simdi;
  if (kaydi)
    for (db::Cursor c = sabitDb.query(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar")); c.next();)
      simdi.insert(c.value(0).toInt(), c.value(1).toString().simplified());
  for (const KurumKaydi& k : yuklenen.kurumlar) {
    const QString ad = k.ad.simplified();
    if (!kaydi || (simdi.contains(k.no) && simdi.value(k.no).compare(ad, Qt::CaseInsensitive) == 0))
      tutanlar.insert(k.no);
    else
      gecilenler << QStringLiteral("%1 (%2):%3").arg(ad).arg(k.no).arg(KurumNerede(sabitDb, ad));
  }
}
}  // namespace

KurumBirimi::KurumBirimi(const db::Database& sabitDb, const KurumYuklemesi& yuklenen)
    : is_(sabitDb, int(Birim::Kurum)) {
  kurumlariAyir(sabitDb, yuklenen, yazilacak_, gecilenler_);
}

KurumTuru::KurumTuru(const db::Database& sabitDb, const KurumYuklemesi& yuklenen, int no, const QString& rutin) {
  if (!sabitDb.inTransaction()) throw std::logic_error("Numaralama::KurumTuru outside a unit of work");
  KurumYuklemesi biri{yuklenen.kusak, {}};
  for (const KurumKaydi& k : yuklenen.kurumlar)
    if (k.no == no) biri.kurumlar << k;
  if (biri.kurumlar.isEmpty()) biri.kurumlar << KurumKaydi{no, QString()};
  QSet<int> tutanlar;
  QStringList gecilenler;
  kurumlariAyir(sabitDb, biri, tutanlar, gecilenler);
  if (!tutanlar.contains(no))
    throw KurumKaymasi(QStringLiteral("Kurum listesi siz bu bilgileri ekrana getirdikten sonra başka bir kullanıcı tarafından "
                                  "değiştirildi (kurum iptali ya da yedekten geri yükleme). Kurumun bilgileri "
                                  "kaydedilmedi; lütfen ekranı kapatıp yeniden açınız.\n") +
                       gecilenler.join(u'\n'),
                   rutin);
  kapsam_.emplace(sabitDb, int(Birim::Kurum));
}

KurumTuru::KurumTuru(const db::Database& db, const Donem& donem) {
  kurumDenetle(donem, QStringLiteral("%1 numaralı kurumun bilgileri kaydedilmedi. Lütfen kurumu yeniden seçiniz.")
                          .arg(donem.KurumNo));
  kapsam_.emplace(db, int(Birim::Kurum));
}

namespace {
void kurumDenetle(const Donem& donem, const QString& sonuc) {
  if (!donem.SabitDb.isOpen()) return;
  // A period that knows its institution's identity is checked by it: nothing to remember between
  // checks, so a check of another institution's period (a loop, the web transfer) never stands in
  // for the chosen one's.
  if (!donem.KurumKimligi.isEmpty()) {
    try {
      KurumYerinde(donem.SabitDb, DonemKurumu(donem));
    } catch (const KurumBaskasinin& e) {
      throw KurumBaskasinin(e.mesaj() + u'\n' + sonuc);
    }
    return;
  }
  const qint64 simdi = Kusak(donem.SabitDb);
  Secim& s = secim();
  const bool secilen = s.sabit == donem.SabitDb.filePath() && s.kurumNo == donem.KurumNo;
  if (secilen && (s.kusak < 0 || simdi == s.kusak)) {
    s.kusak = simdi;
    return;
  }
  if (!secilen && s.kurumNo == 0) {
    // Nothing chosen yet on this folder: this is the institution the program works in.
    s = {donem.SabitDb.filePath(), donem.KurumNo, simdi};
    return;
  }
  if (!secilen && s.sabit == donem.SabitDb.filePath() && s.kusak >= 0 && simdi == s.kusak) return;  // nothing moved
  // The numbers moved since the institution was chosen, or the period is another institution's
  // than the chosen one (whose record stays as it is): its name at its number proves it.
  const QString ad = donem.KurumAdi.simplified();
  const QVariant kayitli =
      donem.SabitDb.lookup(QStringLiteral("SELECT OkulAdi FROM Okullar WHERE OkulNo = ?"), {donem.KurumNo});
  if (!ad.isEmpty() && kayitli.isValid() && kayitli.toString().simplified().compare(ad, Qt::CaseInsensitive) == 0) {
    if (secilen) s.kusak = simdi;
    return;
  }
  throw KurumKaymasi(QStringLiteral("Kurum listesi siz kurumu seçtikten sonra başka bir kullanıcı tarafından değiştirildi "
                                "(kurum iptali ya da yedekten geri yükleme).%1\n%2")
                     .arg(KurumNerede(donem.SabitDb, ad), sonuc));
}
}  // namespace

namespace {
QString oturumKlasoru(const QString& programYolu) { return programYolu + QStringLiteral("/Oturumlar"); }
}  // namespace

struct KurumKullanimi::Ic {
  std::unique_ptr<KlasorKilidi::Kilit> kilit;
};

KurumKullanimi::KurumKullanimi(const QString& programYolu, const QString& kullanici, int kurumNo,
                               const QString& kurumAdi, int yil)
    : ic_(std::make_unique<Ic>()) {
  const QString klasor = oturumKlasoru(programYolu);
  QDir().mkpath(klasor);
  const QString yol = klasor + u'/' + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".lock");
  ic_->kilit = std::make_unique<KlasorKilidi::Kilit>(
      yol, QStringList{kullanici.simplified(), QString::number(kurumNo), kurumAdi.simplified(), QString::number(yil)});
  if (ic_->kilit->al() != KlasorKilidi::Kilit::Durum::Alindi) ic_->kilit.reset();
}

KurumKullanimi::~KurumKullanimi() = default;

bool KurumKullanimi::tutuluyor() const { return ic_->kilit && ic_->kilit->alindi(); }

namespace {
// The mark of this program's own period: never counted as another copy's.
std::unique_ptr<KurumKullanimi>& programKullanimi() {
  static std::unique_ptr<KurumKullanimi> k;
  return k;
}
}  // namespace

QString KurumKullanimi::yol() const { return ic_->kilit ? QFileInfo(ic_->kilit->yol()).absoluteFilePath() : QString(); }

QString KurumIsareti::metin() const {
  const QStringList& n = sahip.not_;
  QString ne;
  if (n.size() >= 2) {
    const int no = n.value(1).toInt();
    ne = no > 0 ? QStringLiteral("%1 - %2").arg(no).arg(n.value(2)) : QStringLiteral("Kurum Seçimi ekranında");
  }
  return sahip.metin(ne);
}

QList<KurumIsareti> KurumIsaretleri(const QString& programYolu, const QStringList& haric) {
  QList<KurumIsareti> sonuc;
  const QDir d(oturumKlasoru(programYolu));
  if (!d.exists()) return sonuc;
  QStringList disarida;
  for (const QString& h : haric)
    if (!h.isEmpty()) disarida << QFileInfo(h).absoluteFilePath();
  if (programKullanimi()) disarida << programKullanimi()->yol();
  for (const QString& dosya : d.entryList({QStringLiteral("*.lock")}, QDir::Files, QDir::Name)) {
    const QString yol = d.filePath(dosya);
    if (disarida.contains(QFileInfo(yol).absoluteFilePath())) continue;
    KlasorKilidi::Kilit k(yol);
    if (k.al() == KlasorKilidi::Kilit::Durum::Alindi) {  // its program is gone
      k.birak();  // the lock file goes with it
      mvx::io::removeSharedFile(yol + QStringLiteral(".not"));
      mvx::io::removeSharedFile(d.filePath(QFileInfo(dosya).completeBaseName() + QStringLiteral(".txt")));  // an older note
      continue;
    }
    if (!k.sahip().var) continue;
    sonuc << KurumIsareti{yol, k.sahip()};
  }
  return sonuc;
}

QStringList KurumYiliAcikOlanlar(const QString& programYolu, int kurumNo, int yil) {
  // A mark that does not tell its year (an older copy's) counts for every year.
  QStringList l;
  for (const KurumIsareti& i : KurumIsaretleri(programYolu)) {
    const QStringList& n = i.sahip.not_;
    if (n.size() >= 2 && n.value(1).toInt() != kurumNo) continue;
    if (yil > 0 && n.value(3).toInt() > 0 && n.value(3).toInt() != yil) continue;
    l << i.metin();
  }
  return l;
}

namespace {
QString devirKilidiYolu(const QString& yilKlasoru) { return yilKlasoru + QStringLiteral("/yilsonu.lock"); }

// A year-end's lock the program cannot judge: named with its holder, and how to go on.
QString belirsizDevirKilidi(const KlasorKilidi::Kilit& k, int yil) {
  return QStringLiteral("%1 yılının yıl sonu kilidi var: %2\n  Kilidi bırakan: %3\nProgram, bu kilidi bırakan yıl sonu "
                        "işleminin hâlâ sürüp sürmediğini anlayamıyor (kilit başka bir bilgisayarda bırakılmış ya da "
                        "kilit dosyası boş veya bozuk). Yıl sonu işlemi o bilgisayarda sürüyorsa bitmesini bekleyip "
                        "yeniden deneyiniz; hiçbir bilgisayarda sürmüyorsa bu kilit dosyasını silip yeniden deneyiniz.")
      .arg(yil)
      .arg(QDir::toNativeSeparators(k.yol()), k.sahip().metin());
}
}  // namespace

YilDevriKilidi::YilDevriKilidi(const QString& programYolu, int kurumNo, const QString& yilKlasoru, int yil)
    : kilit_(std::make_unique<KlasorKilidi::Kilit>(devirKilidiYolu(yilKlasoru))) {
  switch (kilit_->al()) {
    case KlasorKilidi::Kilit::Durum::Alindi: break;
    case KlasorKilidi::Kilit::Durum::Tutuluyor:
      throw IsHatasi(QStringLiteral("%1 numaralı kurumun %2 yılı şu anda başka bir kullanıcı tarafından "
                                    "oluşturuluyor (yıl sonu işlemi). Lütfen biraz sonra yeniden deneyiniz.")
                         .arg(kurumNo)
                         .arg(yil));
    case KlasorKilidi::Kilit::Durum::Belirsiz: throw IsHatasi(belirsizDevirKilidi(*kilit_, yil));
    case KlasorKilidi::Kilit::Durum::Hatali: throw IsHatasi(kilit_->hata());
  }
  // Taken first, then the marks read: a copy that opens the year after this saw the hold.
  const QStringList acik = KurumYiliAcikOlanlar(programYolu, kurumNo, yil);
  if (!acik.isEmpty()) {
    kilit_->birak();
    throw IsHatasi(QStringLiteral("%1 numaralı kurumun %2 yılı şu anda başka kullanıcılarda açık; yıl sonu işlemi "
                                  "bu yılı yeniden oluşturamaz.\nŞu anda çalışanlar: %3\nLütfen o kullanıcılar "
                                  "programdan çıktıktan sonra yeniden deneyiniz.")
                       .arg(kurumNo)
                       .arg(yil)
                       .arg(acik.join(QStringLiteral(", "))));
  }
}

YilDevriKilidi::~YilDevriKilidi() = default;

QStringList KurumuAcikOlanlar(const QString& programYolu, const QStringList& haric) {
  QStringList l;
  for (const KurumIsareti& i : KurumIsaretleri(programYolu, haric)) l << i.metin();
  return l;
}

void ProgramKullanimiAl(const Donem& donem, const QString& kullanici) {
  ProgramKullanimiBirak();
  auto k = std::make_unique<KurumKullanimi>(donem.ProgramYolu, kullanici, donem.KurumNo, donem.KurumAdi, donem.yil());
  // A year-end rebuilding this year replaces its database under this copy.
  if (const QString yol = devirKilidiYolu(genelmodule::BordroKlasoru(donem.ProgramYolu, donem.KurumNo, donem.yil()));
      QFileInfo::exists(yol) || QFileInfo(yol).isSymLink()) {
    // Something else than a lock at its name (a link, FIFO, device) is refused and named, never
    // waited on nor read through.
    KlasorKilidi::Kilit devir(yol);
    switch (devir.al()) {
      case KlasorKilidi::Kilit::Durum::Alindi: devir.birak(); break;  // left by a year-end that is gone
      case KlasorKilidi::Kilit::Durum::Tutuluyor:
        throw IsHatasi(QStringLiteral("%1 yılının veritabanı şu anda yıl sonu işlemiyle yeniden oluşturuluyor. Lütfen "
                                      "biraz sonra yeniden deneyiniz.")
                           .arg(donem.yil()));
      case KlasorKilidi::Kilit::Durum::Belirsiz: throw IsHatasi(belirsizDevirKilidi(devir, donem.yil()));
      case KlasorKilidi::Kilit::Durum::Hatali: throw IsHatasi(devir.hata());
    }
  }
  // An institution cancellation that is running now moves the folders under this copy.
  KlasorKilidi::Kilit iptal(donem.ProgramYolu + QStringLiteral("/kurum.lock"));
  const KlasorKilidi::Kilit::Durum d = iptal.al();
  // Something else than a lock at its name is no cancellation under way: named, with what to do.
  if (d == KlasorKilidi::Kilit::Durum::Hatali) throw IsHatasi(iptal.hata());
  if (d == KlasorKilidi::Kilit::Durum::Tutuluyor)
    throw IsHatasi(QStringLiteral("Kurum listesi şu anda başka bir kullanıcı tarafından değiştiriliyor (kurum iptali%1). "
                                  "Lütfen biraz sonra yeniden deneyiniz.")
                       .arg(iptal.sahip().var ? QStringLiteral(": ") + iptal.sahip().metin() : QString()));
  if (d == KlasorKilidi::Kilit::Durum::Belirsiz)
    throw IsHatasi(QStringLiteral("Kurum iptalinin kilidi var: %1\n  Kilidi bırakan: %2\nProgram, bu kilidi bırakan "
                                  "kurum iptalinin hâlâ sürüp sürmediğini anlayamıyor (kilit başka bir bilgisayarda "
                                  "bırakılmış ya da kilit dosyası boş veya bozuk). Kurum iptali hiçbir bilgisayarda "
                                  "sürmüyorsa sistem yöneticisi \"Kurum Seçimi\" ekranında \"Kurum İptal Et\" ile "
                                  "kilidi devralabilir; sürüyorsa bitmesini bekleyip yeniden deneyiniz.")
                       .arg(QDir::toNativeSeparators(iptal.yol()), iptal.sahip().metin()));
  iptal.birak();
  programKullanimi() = std::move(k);
}

void ProgramKullanimiBirak() { programKullanimi().reset(); }

void Sifirla() {
  ProgramKullanimiBirak();
  secim() = {};
}

}  // namespace Numaralama
