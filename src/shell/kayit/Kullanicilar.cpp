#include "shell/kayit/Kullanicilar.h"

#include <algorithm>
#include <QCryptographicHash>
#include <QDir>
#include <openssl/evp.h>
#include <QRandomGenerator>
#include <QSettings>
#include <QTimeZone>
#include <vector>

#include "common/VeritabaniAc.h"
#include "common/Metinler.h"
#include "platform/db/UnitOfWork.h"
#include "platform/message/MessageService.h"

namespace Kullanicilar {

namespace {

using mvx::db::Database;
namespace ui = mvx::ui;

const QString kYetkiBasligi = Module_Ortak::ProgramAdi();
const QString kYetkiYok = QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
constexpr int kOzetUzunlugu = 32;

void mesaj(const QString& metin, const QString& baslik = {}, ui::Icon simge = ui::Icon::None) {
  ui::MessageRequest istek;
  istek.text = metin;
  istek.title = baslik;
  istek.icon = simge;
  ui::showMessage(istek);
}

void yetkiYok() { mesaj(kYetkiYok, kYetkiBasligi, ui::Icon::Warning); }

// PBKDF2-HMAC-SHA256 (RFC 8018) through the system's crypto library: at 600 000 iterations its
// cost is the iterations', not the wrapper's.
QByteArray turet(const QString& sifre, const QByteArray& tuz, int tur) {
  const QByteArray parola = sifre.toUtf8();
  QByteArray ozet(kOzetUzunlugu, Qt::Uninitialized);
  if (PKCS5_PBKDF2_HMAC(parola.constData(), int(parola.size()), reinterpret_cast<const unsigned char*>(tuz.constData()),
                        int(tuz.size()), tur, EVP_sha256(), int(ozet.size()),
                        reinterpret_cast<unsigned char*>(ozet.data())) != 1)
    return {};  // matches no stored digest
  return ozet;
}

// Equal length and content, in a time that does not depend on where they differ.
bool sabitSurelEsit(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char fark = 0;
  for (qsizetype i = 0; i < a.size(); ++i) fark |= static_cast<unsigned char>(a[i] ^ b[i]);
  return fark == 0;
}

struct KullaniciSatiri {
  qint64 rowid = 0;
  QString ad;         // trimmed
  QString acikSifre;  // imported clear password, trimmed; empty when none
  SifreKaydi kayit;
};

// The rows whose name equals `ad` as the database compares text (letter case ignored).
std::vector<KullaniciSatiri> satirlar(const Database& db, const QString& ad) {
  std::vector<KullaniciSatiri> sonuc;
  for (auto c = db.query(QStringLiteral("SELECT rowid, kullanici_adi, kullanicisifre, SifreOzeti, SifreTuzu "
                                        "FROM Kullanici WHERE kullanici_adi = ?"),
                         {ad});
       c.next();) {
    sonuc.push_back({c.value(0).toLongLong(), c.value(1).toString().trimmed(), c.value(2).toString().trimmed(),
                     {c.value(3).toString().trimmed(), c.value(4).toString().trimmed()}});
  }
  return sonuc;
}

// Whether the row was written by an older version, which kept passwords trimmed.
bool eskiKayit(const KullaniciSatiri& s) {
  return s.kayit.ozet.isEmpty() || SifreTurSayisi(s.kayit) <= kEskiSifreTurSayisi;
}

bool sifreUyarTam(const KullaniciSatiri& s, const QString& sifre) {
  if (!s.kayit.ozet.isEmpty()) return SifreDogrula(sifre, s.kayit);
  return !s.acikSifre.isEmpty() && sabitSurelEsit(s.acikSifre.toUtf8(), sifre.toUtf8());
}

// True when the typed password is this row's: its digest, or (imported rows) its clear text. A
// row of an older version also takes it without the blanks around it, as that version kept it.
bool sifreUyar(const KullaniciSatiri& s, const QString& sifre) {
  if (sifreUyarTam(s, sifre)) return true;
  return eskiKayit(s) && sifre.trimmed() != sifre && sifreUyarTam(s, sifre.trimmed());
}

// The refusal of a password longer than the one limit, or empty.
QString uzunlukSorunu(const QString& sifre) {
  if (sifre.size() <= kEnCokSifreUzunlugu) return {};
  return QStringLiteral("Şifre en çok %1 karakter olabilir; yazılan şifre %2 karakter.")
      .arg(kEnCokSifreUzunlugu)
      .arg(sifre.size());
}

void sifreYaz(const Database& db, qint64 rowid, const QString& sifre) {
  const SifreKaydi k = SifreOzetle(sifre);
  db.execute(QStringLiteral("UPDATE Kullanici SET SifreOzeti = ?, SifreTuzu = ?, kullanicisifre = NULL "
                            "WHERE rowid = ?"),
             {k.ozet, k.tuz, rowid});
}

void kullaniciYaz(const Database& db, const QString& ad, const QString& sifre) {
  const SifreKaydi k = SifreOzetle(sifre);
  db.execute(QStringLiteral("INSERT INTO Kullanici (kullanici_adi, SifreOzeti, SifreTuzu) VALUES (?, ?, ?)"),
             {ad, k.ozet, k.tuz});
}

}  // namespace

bool YoneticiMi(const QString& kullaniciAdi) { return kullaniciAdi.trimmed() == QLatin1String(kYonetici); }

QString YoneticiVarsayilanSifresi() {
  const QString ayar = qEnvironmentVariable("MAVROLIX_YONETICI_SIFRESI").trimmed();
  return ayar.isEmpty() ? QStringLiteral("zomef") : ayar;
}

// The digest is kept as "<iterations>$<hex digest>", so that a later, higher iteration count can
// still check the passwords stored before it.
SifreKaydi SifreOzetle(const QString& sifre, const QByteArray& tuz, int tur) {
  QByteArray t = tuz;
  if (t.isEmpty()) {
    t.resize(kTuzUzunlugu);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(t.data()),
                                         reinterpret_cast<quint32*>(t.data() + t.size()));
  }
  const QByteArray ozet = turet(sifre, t, tur);
  return {QString::number(tur) + u'$' + QString::fromLatin1(ozet.toHex()),
          QString::fromLatin1(t.toHex())};
}

int SifreTurSayisi(const SifreKaydi& kayit) {
  const qsizetype ayrac = kayit.ozet.indexOf(u'$');
  if (ayrac <= 0) return 0;
  bool sayi = false;
  const int tur = kayit.ozet.left(ayrac).toInt(&sayi);
  return sayi && tur >= 1 ? tur : 0;
}

bool SifreDogrula(const QString& sifre, const SifreKaydi& kayit) {
  const int tur = SifreTurSayisi(kayit);
  const QByteArray beklenen = QByteArray::fromHex(kayit.ozet.mid(kayit.ozet.indexOf(u'$') + 1).toLatin1());
  const QByteArray tuz = QByteArray::fromHex(kayit.tuz.toLatin1());
  if (tur < 1 || tur > kEnCokOkunanTurSayisi || beklenen.size() != kOzetUzunlugu || tuz.isEmpty()) return false;
  return sabitSurelEsit(turet(sifre, tuz, tur), beklenen);
}

int GirisBeklemesi(int basarisiz) {
  if (basarisiz <= 0) return 0;
  return std::min(1000 << std::min(basarisiz - 1, 5), 30'000);
}

namespace {
QString beklemeAnahtari(const QString& programYolu) {
  const QString klasor = QDir::cleanPath(QDir(programYolu).absolutePath());
  return QStringLiteral("GirisBeklemesi/") +
         QString::fromLatin1(QCryptographicHash::hash(klasor.toUtf8(), QCryptographicHash::Sha256).toHex());
}
}  // namespace

BeklemeKaydi BeklemeOku(const QString& programYolu) {
  const QSettings ayar;
  const QString a = beklemeAnahtari(programYolu);
  BeklemeKaydi k;
  k.basarisiz = std::clamp(ayar.value(a + QStringLiteral("/basarisiz")).toInt(), 0, 1000);
  k.son = QDateTime::fromMSecsSinceEpoch(ayar.value(a + QStringLiteral("/son")).toLongLong(), QTimeZone::utc());
  return k;
}

void BeklemeYaz(const QString& programYolu, const BeklemeKaydi& kayit) {
  QSettings ayar;
  const QString a = beklemeAnahtari(programYolu);
  ayar.setValue(a + QStringLiteral("/basarisiz"), kayit.basarisiz);
  ayar.setValue(a + QStringLiteral("/son"), kayit.son.toMSecsSinceEpoch());
  ayar.sync();
}

void BeklemeSil(const QString& programYolu) {
  QSettings ayar;
  ayar.remove(beklemeAnahtari(programYolu));
  ayar.sync();
}

int KalanBekleme(const BeklemeKaydi& kayit, const QDateTime& simdi) {
  const int tam = GirisBeklemesi(kayit.basarisiz);
  if (tam <= 0) return 0;
  const qint64 gecen = kayit.son.msecsTo(simdi);
  if (gecen < 0) return tam;
  return int(std::max<qint64>(0, tam - gecen));
}

Giris GirisDenetle(const Database& sabitDb, const QString& adYazilan, const QString& sifreYazilan) {
  const QString ad = adYazilan.trimmed();
  const QString& sifre = sifreYazilan;  // as typed: blanks are part of a password
  if (ad.isEmpty()) {
    mesaj(QStringLiteral("Lütfen Kullanıcı Adını Giriniz !"));
    return {GirisSonucu::AdBos, {}};
  }
  if (sifre.trimmed().isEmpty()) {
    mesaj(QStringLiteral("Lütfen Kullanıcı Şifresini Giriniz !"));
    return {GirisSonucu::SifreBos, {}};
  }
  if (const QString sorun = uzunlukSorunu(sifre); !sorun.isEmpty()) {
    mesaj(sorun, QStringLiteral("Giriş"));
    return {GirisSonucu::GecersizSifre, {}};
  }
  bool adBulundu = false;
  for (const KullaniciSatiri& s : satirlar(sabitDb, ad)) {
    if (s.ad != ad) continue;  // the query ignores letter case; the name test does not
    adBulundu = true;
    if (!sifreUyar(s, sifre)) continue;
    if (s.kayit.ozet.isEmpty() || SifreTurSayisi(s.kayit) < kSifreTurSayisi) {
      // An imported clear password gets its digest now, and an older digest today's count. A
      // shared database that cannot be written at this moment does not refuse a right password:
      // the digest is written at a later login.
      try {
        sifreYaz(sabitDb, s.rowid, sifre);
      } catch (const mvx::db::DbError&) {
      }
    }
    return {GirisSonucu::Basarili, s.ad};
  }
  if (adBulundu) {
    mesaj(QStringLiteral("Geçersiz Şifre, Tekrar Deneyiniz."), QStringLiteral("Giriş"));
    return {GirisSonucu::GecersizSifre, {}};
  }
  mesaj(QStringLiteral("Geçersiz Kullanıcı Adı, Tekrar Deneyiniz."), QStringLiteral("Giriş"));
  return {GirisSonucu::GecersizAd, {}};
}

bool YilinVerisiYok(const QString& programYolu, int yil) {
  const QDir klasor(programYolu);
  const auto sayili = [](const QString& ad) {
    bool sayi = false;
    ad.toInt(&sayi);
    return sayi;
  };
  bool baskaYilVar = false;
  for (const QString& kurum : klasor.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (!sayili(kurum)) continue;
    if (genelmodule::BordroDbBul(programYolu, kurum.toInt(), yil)) return false;
    if (baskaYilVar) continue;
    for (const QString& y : QDir(klasor.filePath(kurum)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      if (y.size() == 4 && sayili(y) && genelmodule::BordroDbBul(programYolu, kurum.toInt(), y.toInt())) {
        baskaYilVar = true;
        break;
      }
  }
  return baskaYilVar;
}

QString BosYilSorusu(int yil) {
  return QStringLiteral("%1 yılına ait bordro bilgisi bu program klasöründe yok.\n"
                        "%1 yılı için boş bir çalışma yılı açılsın mı?\n\n"
                        "Bir önceki yılın bilgileri yeni yıla ARALIK ayında \"Yeni Yıla Aktarım İşlemi\" ile aktarılır. "
                        "Başka bir yıl seçmek için \"Hayır\" deyiniz.")
      .arg(yil);
}

bool YoneticiyiHazirla(const Database& sabitDb) {
  // The administrator with the default password is made for a shared database without any user
  // only: beside other users a missing administrator's row is never made again (its default
  // password would open the program to anyone).
  mvx::db::UnitOfWork is(sabitDb);
  if (sabitDb.lookup(QStringLiteral("SELECT count(*) FROM Kullanici")).toLongLong() > 0) return false;
  kullaniciYaz(sabitDb, QString::fromLatin1(kYonetici), YoneticiVarsayilanSifresi());
  is.commit();
  return true;
}

QString IlkGirisIpucu(const Database& sabitDb) {
  const QString varsayilan = YoneticiVarsayilanSifresi();
  bool ilk = false;
  for (const KullaniciSatiri& s : satirlar(sabitDb, QString::fromLatin1(kYonetici)))
    if (YoneticiMi(s.ad) && sifreUyar(s, varsayilan)) ilk = true;
  if (!ilk) return {};
  // A password given by the installation is never shown: only where it comes from.
  const QString sifre = qEnvironmentVariable("MAVROLIX_YONETICI_SIFRESI").trimmed().isEmpty()
                            ? QStringLiteral("\"%1\"").arg(varsayilan)
                            : QStringLiteral("MAVROLIX_YONETICI_SIFRESI ortam değişkeninde verilen şifre");
  return QStringLiteral("İlk giriş: kullanıcı adı \"%1\", şifre %2.\nGirişten sonra şifreyi \"Kullanıcı Hakları\" "
                        "ekranından değiştiriniz.")
      .arg(QString::fromLatin1(kYonetici), sifre);
}

Islem KullaniciEkle(const Database& sabitDb, const QString& aktifKullanici, bool aktifYazmaHakki,
                    const QString& adYazilan, const QString& yeniSifre1, const QString& yeniSifre2) {
  if (!YoneticiMi(aktifKullanici) && !aktifYazmaHakki) {
    yetkiYok();
    return Islem::Reddedildi;
  }
  const QString ad = adYazilan.trimmed().left(kAdUzunlugu).trimmed();
  if (ad.isEmpty()) return Islem::Vazgecildi;
  if (sabitDb.lookup(QStringLiteral("SELECT 1 FROM Kullanici WHERE kullanici_adi = ?"), {ad}).isValid()) {
    mesaj(QStringLiteral("Bu isimde bir kullanıcı mevcut !"));
    return Islem::Reddedildi;
  }
  const QString& s1 = yeniSifre1;  // as typed
  if (s1 != yeniSifre2) {
    mesaj(QStringLiteral("İki Şifre Aynı Değil !\nŞifre Değişiklik İşlemi İptal Edildi."));
    return Islem::Hatali;
  }
  if (s1.size() < kEnAzSifreUzunlugu || s1.trimmed().isEmpty()) {
    mesaj(QStringLiteral("Şifre en az %1 karakter olmalıdır.").arg(kEnAzSifreUzunlugu));
    return Islem::Hatali;
  }
  if (const QString sorun = uzunlukSorunu(s1); !sorun.isEmpty()) {
    mesaj(sorun);
    return Islem::Hatali;
  }
  kullaniciYaz(sabitDb, ad, s1);
  mesaj(QStringLiteral("Yeni Kullanıcı Açıldı.\nŞimdi bu kullanıcının haklarını verebilirsiniz."));
  return Islem::Yapildi;
}

Islem SifreDegistir(const Database& sabitDb, const QString& aktifKullanici, bool aktifYazmaHakki,
                    const QString& secilenKullanici, const QString& eskiSifre, const QString& yeniSifre1,
                    const QString& yeniSifre2) {
  const QString secilen = secilenKullanici.trimmed();
  if (!YoneticiMi(aktifKullanici) && secilen != aktifKullanici.trimmed() && !aktifYazmaHakki) {
    yetkiYok();
    return Islem::Reddedildi;
  }
  const QString aciklama = QStringLiteral("AÇIKLAMA");
  const std::vector<KullaniciSatiri> bulunan = satirlar(sabitDb, secilen);
  const KullaniciSatiri* satir = nullptr;
  for (const KullaniciSatiri& s : bulunan)
    if (s.ad == secilen) satir = &s;
  if (!satir) {
    mesaj(QStringLiteral("Şifre Değişikliği Gerçekleştirilemedi!"));
    return Islem::Hatali;
  }
  const QString& s1 = yeniSifre1;  // as typed
  if (s1.trimmed().isEmpty() || s1 != yeniSifre2) {
    mesaj(QStringLiteral("Geçersiz Şifre Değişimi. Şifre Değiştirme İşlemi İptal Edildi. "), aciklama,
          ui::Icon::Information);
    return Islem::Hatali;
  }
  if (s1.size() < kEnAzSifreUzunlugu) {
    mesaj(QStringLiteral("Şifre en az %1 karakter olmalıdır.").arg(kEnAzSifreUzunlugu), aciklama,
          ui::Icon::Information);
    return Islem::Hatali;
  }
  if (const QString sorun = uzunlukSorunu(s1); !sorun.isEmpty()) {
    mesaj(sorun, aciklama, ui::Icon::Information);
    return Islem::Hatali;
  }
  if (!sifreUyar(*satir, eskiSifre)) {
    mesaj(QStringLiteral("Geçersiz Şifre. Şifre Değiştirme İşlemi İptal Edildi. "), aciklama,
          ui::Icon::Information);
    return Islem::Hatali;
  }
  sifreYaz(sabitDb, satir->rowid, s1);
  mesaj(QStringLiteral("Şifre Değişikliği Başarıyla Tamamlandı!"));
  return Islem::Yapildi;
}

Islem KullaniciSil(const Database& sabitDb, const QString& aktifKullanici, const QString& secilenKullanici) {
  if (!YoneticiMi(aktifKullanici)) {
    yetkiYok();
    return Islem::Reddedildi;
  }
  const QString ad = secilenKullanici.trimmed();
  if (ad == QLatin1String(kYonetici)) {
    mesaj(QStringLiteral("Sistem yöneticisi silinemez."), QStringLiteral("UYARI"), ui::Icon::Warning);
    return Islem::Reddedildi;
  }
  ui::MessageRequest soru;
  soru.text = QStringLiteral(" '%1' isimli kullanıcıyı silmek istediğinizden emin misiniz?").arg(ad);
  soru.title = QStringLiteral("UYARI");
  soru.icon = ui::Icon::Critical;
  soru.buttons = ui::Buttons::YesNo;
  soru.defaultAnswer = ui::Answer::No;
  if (ui::showMessage(soru) != ui::Answer::Yes) return Islem::Vazgecildi;
  if (sabitDb.lookup(QStringLiteral("SELECT count(*) FROM Kullanici")).toLongLong() <= 1) {
    mesaj(QStringLiteral("Sadece bir kullanıcı var. Silinemez."), QStringLiteral("UYARI"), ui::Icon::Critical);
    return Islem::Reddedildi;
  }
  // The exact name only: a name differing in letter case is another user.
  mvx::db::UnitOfWork is(sabitDb);
  sabitDb.execute(QStringLiteral("DELETE FROM Kullanici WHERE TRIM(kullanici_adi) = ? COLLATE BINARY"), {ad});
  sabitDb.execute(QStringLiteral("DELETE FROM ProgramHaklari WHERE TRIM(KullaniciAdi) = ? COLLATE BINARY"), {ad});
  is.commit();
  return Islem::Yapildi;
}

}  // namespace Kullanicilar
