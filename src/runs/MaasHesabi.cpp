#include "runs/MaasHesabi.h"

#include <QSet>
#include <exception>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Program.h"
#include "common/VeritabaniAc.h"
#include "engine/AySabitleri.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/DigerKazanclar.h"
#include "engine/DonemNesneleri.h"
#include "engine/Hesaplama.h"
#include "engine/KidemTerfisi.h"
#include "engine/SonucYazici.h"
#include "platform/db/LockWait.h"
#include "platform/db/UnitOfWork.h"
#include "platform/grid/Sheet.h"
#include "common/ArkaPlanIsi.h"
#include "runs/HesapKisileri.h"
#include "runs/HesapSonuclari.h"

namespace MaasHesabi {

using namespace Hesaplama;
namespace db = mvx::db;

namespace {

struct TerfiKaydi {
  TerfiHesaplayiciUretici uretici;
};

QString hesaplanmadiMetni(HesapTuru tur) {
  return tur == HesapTuru::Normal
             ? QStringLiteral("Hesaplanmadı: ödeme dönemi dışında ayrılmış ya da girmiş, veya derece/kademesi yok.")
             : QStringLiteral("Hesaplanmadı: ödeme dönemi dışında ayrılmış ya da girmiş.");
}

QString sonucTablosu(HesapTuru tur) {
  return tur == HesapTuru::Kistel ? QStringLiteral("Personel_Kistel") : QStringLiteral("Personel_Aylik_Hesap");
}

bool eskiHesapVar(const db::Database& bordroDb, HesapTuru tur, qint32 no, int ay) {
  const QString tablo = sonucTablosu(tur);
  return bordroDb.lookup(QStringLiteral("SELECT 1 FROM %1 WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(tablo), {no, ay})
      .isValid();
}

// What becomes of the earlier row of a person the run does not pay: a normal run removes it
// unless it holds corrections typed on the results screen; the other runs keep it.
EskiHesap eskiHesabiBirak(const db::Database& bordroDb, HesapTuru tur, qint32 no, int ay, bool duzeltilmis) {
  if (tur != HesapTuru::Normal || duzeltilmis) {
    if (!eskiHesapVar(bordroDb, tur, no, ay)) return EskiHesap::Yok;
    return duzeltilmis ? EskiHesap::DuzeltmesiKorundu : EskiHesap::Korundu;
  }
  const qint64 silinen = bordroDb.execute(
      QStringLiteral("DELETE FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ?"), {no, ay});
  return silinen > 0 ? EskiHesap::Silindi : EskiHesap::Yok;
}

const QString kKaydedilemedi = QStringLiteral(
    "Hesap sonuçları kaydedilemedi: bu hesabın hiçbir sonucu yazılmadı, eski hesaplar olduğu gibi duruyor.\n\n");

const QString kBeklemeMetni = QStringLiteral(
    "Bordro veritabanını başka bir kullanıcı ya da program okuyor; hesap onun bitmesini bekliyor. Beklemeden "
    "vazgeçmek için Durdur düğmesine basınız: bu hesabın hiçbir sonucu yazılmaz, eski hesaplar olduğu gibi kalır.");
const QString kBeklemedenVazgecildi = QStringLiteral(
    "Hesap durduruldu: bordro veritabanını başka bir kullanıcı ya da program okuduğu için bu hesabın hiçbir sonucu "
    "yazılmadı, eski hesaplar olduğu gibi duruyor.");

// A wait for another program's lock on the payroll database, shown on the run's progress and given
// up by a stop asked for while it lasts (a stop asked for before it, which ended the loop over the
// persons, does not give up the commit of the persons done).
class VeritabaniBeklemesi : public db::LockWaitListener {
 public:
  explicit VeritabaniBeklemesi(mvx::liste::ListeIlerleme& ilerleme) : ilerleme_(ilerleme) {}
  void waitStarted() override { iptalSayisi_ = ilerleme_.iptalSayisi(); }
  void waitingLong() override {
    bildirildi_ = true;
    ilerleme_.bekleme(kBeklemeMetni);
  }
  bool cancelWait() override {
    if (ilerleme_.iptalSayisi() > iptalSayisi_) vazgecildi_ = true;
    return vazgecildi_;
  }
  bool vazgecildi() const { return vazgecildi_; }
  // The wait is over: its text goes.
  void bitti() {
    if (bildirildi_) ilerleme_.bekleme(QString());
    bildirildi_ = false;
  }

 private:
  mvx::liste::ListeIlerleme& ilerleme_;
  int iptalSayisi_ = 0;
  bool bildirildi_ = false;
  bool vazgecildi_ = false;
};

// Keeps the whole run: until here no one else sees anything of it, and a run killed before this
// point leaves the month as it was (SQLite's journal puts back what was written meanwhile).
void calismayiKaydet(db::UnitOfWork& is, VeritabaniBeklemesi& bekleme) {
  try {
    is.commit();
    bekleme.bitti();
  } catch (const std::exception& e) {
    bekleme.bitti();
    is.rollback();
    if (bekleme.vazgecildi()) throw IsHatasi(kBeklemedenVazgecildi, QStringLiteral("MaasHesabi:Hesapla"));
    throw IsHatasi(kKaydedilemedi + HataMetni(e), QStringLiteral("MaasHesabi:Hesapla"));
  }
}

void istegiDenetle(const HesapIstegi& istek) {
  const QString rutin = QStringLiteral("MaasHesabi:Hesapla");
  if (istek.tur == HesapTuru::Fark) {
    if (istek.ay < 13 || istek.ay > 22 || istek.esasAy < 1 || istek.esasAy > 12)
      throw IsHatasi(QStringLiteral("Fark hesabının dönemi ya da esas ayı geçersiz."), rutin);
  } else if (istek.ay < 1 || istek.ay > 12) {
    throw IsHatasi(QStringLiteral("Hesap ayı geçersiz."), rutin);
  }
  if (istek.tur != HesapTuru::Normal) {
    if (const auto hata = GunHatasi(QString::number(istek.odenecekGun), QString::number(istek.ayinGunu)))
      throw IsHatasi(*hata, rutin);
  }
}

}  // namespace

QString KisiIlerlemeMetni(int toplam, int sira, const QString& ad) {
  return QStringLiteral("%1 / %2 (%3)").arg(toplam).arg(sira).arg(ad);
}

HesapRaporu Hesapla(const Donem& calisma, const HesapIstegi& istek, mvx::liste::ListeIlerleme& ilerleme) {
  istegiDenetle(istek);
  // The month calculated is the working month of the calculation (a difference period's own
  // index); the month-bound objects stay those the caller made.
  Donem donem = calisma;
  donem.Ay = istek.ay;
  HesapRaporu rapor;
  rapor.isaretli = int(istek.kisiler.size());
  if (istek.kisiler.isEmpty()) return rapor;

  AyVerileri ay;
  try {
    ay = HesabaHazirla(donem, istek.ay);
  } catch (const IsHatasi& e) {
    rapor.red = e.mesaj();
    return rapor;
  }

  HesapAyarlari ayarlar;
  ayarlar.HesaplamaModu = true;
  ayarlar.Kalemler = istek.kalemler;
  if (istek.tur == HesapTuru::Kistel)
    ayarlar.Kistel = {istek.agiGvKontroluYapma, istek.ayinGunu, istek.odenecekGun};
  const HesapBaglami b{donem, ay, ayarlar};
  const bool normal = istek.tur == HesapTuru::Normal;
  rapor.kidemTerfisiAcik = normal && ay.Sabit.Sb_Otomatik_Kidem_Terfisi;

  if (istek.ayYuklendi) istek.ayYuklendi(donem);
  const db::Database& bordro = donem.BordroDb;
  const QHash<qint32, KisiDurumu> durumlar = KisiDurumlari(bordro, istek.ay);
  const int yil = donem.yil();
  const int takvimAyi = istek.tur == HesapTuru::Fark ? istek.esasAy : istek.ay;
  const int toplam = int(istek.kisiler.size());
  // The persons with a promotion record: only they can have a promotion applied in a normal month.
  QSet<qint32> terfiKaydiOlanlar;
  if (normal)
    for (db::Cursor c = bordro.query(QStringLiteral("SELECT Per_Sira_No FROM Personel_Terfi_Bilgileri")); c.next();)
      terfiKaydiOlanlar.insert(qint32(c.value(0).toLongLong()));
  // The rows holding corrections typed on the results screen: the report names those replaced.
  const QList<qint32> duzeltmeListesi = HesapSonuclari::DuzeltilmisKisiler(donem, sonucTablosu(istek.tur), istek.ay);
  const QSet<qint32> duzeltilmis(duzeltmeListesi.begin(), duzeltmeListesi.end());

  SonucYazici yazici(b);
  // Another program holding the database makes the run wait, saying so, until it lets go or the
  // user gives the wait up.
  VeritabaniBeklemesi bekleme(ilerleme);
  db::LockWaitScope beklemeKapsami(bordro, bekleme);
  // The run is one unit of work, committed once at the end; each person is a savepoint in it.
  std::optional<db::UnitOfWork> isBirimi;
  try {
    isBirimi.emplace(bordro);
    bekleme.bitti();
  } catch (const std::exception&) {
    bekleme.bitti();
    if (bekleme.vazgecildi()) throw IsHatasi(kBeklemedenVazgecildi, QStringLiteral("MaasHesabi:Hesapla"));
    throw;
  }
  db::UnitOfWork& is = *isBirimi;
  for (const HesapKisisi& kisi : istek.kisiler) {
    const KisiDurumu durum = durumlar.value(kisi.no);
    const Uygunluk uygunluk = HesapUygunlugu(istek.tur, durum, yil, takvimAyi);
    try {
      // A person's promotion, result row and promotion write-back are one unit of work; without a
      // promotion record the writer's own unit is the person's.
      const bool terfiOlabilir = normal && durum.kayitVar && terfiKaydiOlanlar.contains(kisi.no);
      std::optional<db::UnitOfWork> kisiIs;
      if (terfiOlabilir) kisiIs.emplace(bordro);
      TerfiUygulamasi terfi;
      if (terfiOlabilir) terfi = OtomatikKidemTerfisi(b, kisi.no, istek.ay, istek.terfiHesaplayici.get());
      std::optional<KisiNotu> not_, ekOdemeNotu;
      if (uygunluk == Uygunluk::Uygun) {
        const KisiHesabi h = normal ? NormalMaasHesapla(b, istek.ay, kisi.no, terfi)
                                    : KistelFarkMaasHesapla(b, istek.ay, kisi.no, istek.odenecekGun, istek.ayinGunu,
                                                            istek.tur, istek.esasAy);
        if (h.Hesaplandi) {
          yazici.kaydet(h);
          if (Hesaplama::EkOdemeOraniEksik(h, b))
            ekOdemeNotu = KisiNotu{kisi.no, kisi.ad, h.Personel.Per_Gorev.trimmed()};
        } else
          not_ = KisiNotu{kisi.no, kisi.ad, hesaplanmadiMetni(istek.tur)};
      } else {
        not_ = KisiNotu{kisi.no, kisi.ad, UygunlukMetni(uygunluk)};
      }
      if (terfiOlabilir) TerfiBilgileriniPersoneleYaz(b, terfi);
      if (not_) not_->eskiHesap = eskiHesabiBirak(bordro, istek.tur, kisi.no, istek.ay, duzeltilmis.contains(kisi.no));
      if (kisiIs) kisiIs->commit();
      if (not_) {
        rapor.hesaplanmayanlar << *not_;
      } else {
        ++rapor.yazilan;
        if (duzeltilmis.contains(kisi.no)) rapor.duzeltmesiDegisenler << KisiNotu{kisi.no, kisi.ad};
        if (ekOdemeNotu) rapor.ekOdemeOranisizlar << *ekOdemeNotu;
      }
      if (terfi.KidemTerfisiBuAy) ++rapor.kidemTerfisiSayisi;
    } catch (const std::exception& e) {
      KisiNotu n{kisi.no, kisi.ad, HataMetni(e)};
      try {
        if (eskiHesapVar(bordro, istek.tur, kisi.no, istek.ay)) n.eskiHesap = EskiHesap::Korundu;
      } catch (const std::exception&) {
      }
      // A full disk or an I/O error makes SQLite undo the whole transaction itself: the persons done
      // are gone, so the run ends here rather than go on outside its unit of work.
      if (!bordro.inTransaction()) throw IsHatasi(kKaydedilemedi + n.metin, QStringLiteral("MaasHesabi:Hesapla"));
      rapor.hatalar << n;
    }
    ++rapor.islenen;
    ilerleme.kisi(KisiIlerlemeMetni(toplam, rapor.islenen, kisi.ad), double(rapor.islenen) / toplam);
    bekleme.bitti();  // a wait while writing this person (the cache spilled into the file) is over
    if (ilerleme.iptalIstendi()) {
      rapor.durduruldu = rapor.islenen < toplam;
      break;
    }
  }
  calismayiKaydet(is, bekleme);
  return rapor;
}

QString RaporMetni(const HesapRaporu& r) {
  QStringList satirlar;
  if (!r.red.isEmpty()) return r.red;
  if (r.isaretli == 0) return {};
  if (r.durduruldu)
    satirlar << QStringLiteral("Hesaplama durduruldu: %1 personelden %2 personelin hesabı yapıldı.")
                    .arg(r.isaretli)
                    .arg(r.islenen);
  // What the run did, every time: calculated, left out, failed.
  satirlar << (r.durduruldu ? QString() : QStringLiteral("Hesap tamamlandı: ")) +
                  QStringLiteral("%1 personelin hesabı yapıldı, %2 personel hesaplanmadı, %3 personelin hesabında "
                                 "hata oluştu.")
                      .arg(r.yazilan)
                      .arg(r.hesaplanmayanlar.size())
                      .arg(r.hatalar.size());
  if (!r.hatalar.isEmpty()) {
    satirlar << QStringLiteral("Aşağıdaki personelin hesaplarında hata oluştu; hesapları yazılmadı, eski hesapları "
                               "değiştirilmedi. Personel ve Sabit Bilgi kayıtlarınızı kontrol edip tekrar deneyiniz.");
    for (const KisiNotu& n : r.hatalar) satirlar << QStringLiteral("  %1 - %2: %3").arg(n.no).arg(n.ad, n.metin);
  }
  const auto hesaplanmayanlar = [&](EskiHesap eski, const QString& baslik) {
    QStringList kisiler;
    for (const KisiNotu& n : r.hesaplanmayanlar)
      if (n.eskiHesap == eski) kisiler << QStringLiteral("  %1 - %2: %3").arg(n.no).arg(n.ad, n.metin);
    if (!kisiler.isEmpty()) satirlar << baslik << kisiler;
  };
  hesaplanmayanlar(EskiHesap::Yok, QStringLiteral("Aşağıdaki personel bu hesapta hesaplanmadı:"));
  hesaplanmayanlar(EskiHesap::Silindi,
                   QStringLiteral("Aşağıdaki personel bu hesapta hesaplanmadı; daha önce yapılmış hesapları silindi:"));
  hesaplanmayanlar(EskiHesap::Korundu,
                   QStringLiteral("Aşağıdaki personel bu hesapta hesaplanmadı; daha önce yapılmış hesapları silinmedi:"));
  hesaplanmayanlar(EskiHesap::DuzeltmesiKorundu,
                   QStringLiteral("Aşağıdaki personel bu hesapta hesaplanmadı; elle düzeltilmiş hesapları silinmedi:"));
  if (!r.duzeltmesiDegisenler.isEmpty()) {
    satirlar << QStringLiteral("Aşağıdaki personelin elle düzeltilmiş hesapları yeniden hesaplandı; düzeltmeler "
                               "kaldırıldı:");
    for (const KisiNotu& n : r.duzeltmesiDegisenler) satirlar << QStringLiteral("  %1 - %2").arg(n.no).arg(n.ad);
  }
  if (!r.ekOdemeOranisizlar.isEmpty()) {
    satirlar << QStringLiteral("Aşağıdaki personelin görevinde Ek Ödeme Oranı girilmemiş; ek ödemeleri 0,00 "
                               "hesaplandı. Oranı Görev Tanımları ekranında göreve giriniz, sonra hesabı "
                               "tekrarlayınız:");
    for (const KisiNotu& n : r.ekOdemeOranisizlar)
      satirlar << QStringLiteral("  %1 - %2: %3").arg(n.no).arg(n.ad, n.metin);
  }
  if (r.kidemTerfisiAcik)
    satirlar << QStringLiteral("%1 Adet Personelin Kıdem Terfisi Gerçekleştirilmiştir.").arg(r.kidemTerfisiSayisi);
  return satirlar.join(u'\n');
}

// ---- the promotion calculator ----

void TerfiHesaplayiciKaydet(TerfiHesaplayiciUretici uretici) {
  program().nesne<TerfiKaydi>().uretici = std::move(uretici);
}

std::shared_ptr<TerfiHesaplayici> TerfiHesaplayiciYap() {
  const auto& uretici = program().nesne<TerfiKaydi>().uretici;
  return uretici ? uretici() : nullptr;
}

// ---- over all institutions ----

std::optional<QString> KurumVeritabaniHazirla(const Donem& secili, const Kurum& kurum) {
  const std::optional<QString> yol = genelmodule::BordroDbBul(secili.ProgramYolu, kurum.no, secili.yil());
  if (!yol) return std::nullopt;
  Donem d;
  d.ProgramYolu = secili.ProgramYolu;
  d.KurumNo = kurum.no;
  d.KurumAdi = kurum.ad;
  d.CalismaYili = secili.CalismaYili;
  d.Ay = secili.Ay;
  d.CalismaTarihi = secili.CalismaTarihi;
  d.SabitDb = secili.SabitDb;
  const QString baglanti = QStringLiteral("MaasHesabi-Hazirlik");
  genelmodule::BordroDbAc(d, baglanti, /*olustur=*/false);
  const QString dosya = d.BordroDb.filePath();
  db::Database::close(baglanti);
  return dosya;
}

TopluRapor KurumlarIcin(const Donem& secili, const QList<Kurum>& kurumlar, const KurumHazirlayici& hazirla,
                        const KurumAdimi& adim, mvx::liste::ListeIlerleme& ilerleme, KurumSayaci sayac,
                        const HazirMi& hazirMi) {
  TopluRapor sonuc;
  const int toplam = int(kurumlar.size());
  int baslanan = 0;
  ilerleme.kurum(QString(), 0);
  const QString baglanti = mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("BordroDb-Kurum"));
  for (const Kurum& kurum : kurumlar) {
    if (ilerleme.iptalIstendi()) {
      sonuc.durduruldu = true;
      break;
    }
    KurumSonucu ks;
    ks.kurum = kurum;
    try {
      std::optional<QString> dosya =
          hazirMi ? genelmodule::BordroDbBul(secili.ProgramYolu, kurum.no, secili.yil()) : hazirla(secili, kurum);
      if (!dosya) {
        ks.veritabaniYok = true;
        sonuc.kurumlar << ks;
        continue;
      }
      const int gosterilen = sayac == KurumSayaci::Oncekiler ? baslanan : baslanan + 1;
      ilerleme.kurum(mvx::liste::ListeIlerleme::metin(toplam, gosterilen, QString::number(kurum.no), kurum.ad),
                     double(baslanan + 1) / toplam);
      ++baslanan;
      std::optional<db::ScopedDatabase> kurumDb;
      kurumDb.emplace(baglanti, *dosya, db::OpenMode::ReadWrite);
      if (hazirMi && !hazirMi(kurumDb->db(), secili.yil())) {
        // Checked and brought to the current layout by `hazirla`, then opened again.
        kurumDb.reset();
        dosya = hazirla(secili, kurum);
        if (!dosya) throw IsHatasi(QStringLiteral("Bordro veritabanı bulunamadı."), QStringLiteral("MaasHesabi:KurumlarIcin"));
        kurumDb.emplace(baglanti, *dosya, db::OpenMode::ReadWrite);
      }
      Donem d;
      d.ProgramYolu = secili.ProgramYolu;
      d.KurumNo = kurum.no;
      d.KurumAdi = kurum.ad;
      d.CalismaYili = secili.CalismaYili;
      d.Ay = secili.Ay;
      d.CalismaTarihi = secili.CalismaTarihi;
      d.SabitDb = secili.SabitDb;
      d.BordroDb = kurumDb->db();
      d.GorevGrubu = QString::number(genelmodule::KurumGorevGrubu(secili.SabitDb, kurum.no));
      Motor::DonemNesneleriniYukle(d, DonemOlayi::KurumSecildi);
      ks.rapor = adim(d, ilerleme);
      ks.calisti = true;
    } catch (const std::exception& e) {
      ks.hata = HataMetni(e);
    }
    ilerleme.kisi(QString(), 0);
    sonuc.kurumlar << ks;
    if (ks.rapor.durduruldu) {
      sonuc.durduruldu = true;
      break;
    }
  }
  ilerleme.kurum(QString(), 0);
  return sonuc;
}

QList<KurumDuzeltmeleri> DuzeltilmisSonuclar(const Donem& secili, const QList<Kurum>& kurumlar, HesapTuru tur,
                                             int ay, int esasAy) {
  QList<KurumDuzeltmeleri> sonuc;
  const QString tablo = sonucTablosu(tur);
  const bool fark = tur == HesapTuru::Fark;
  const int kisiAyi = fark ? esasAy : ay;
  const QString baglanti = mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("Duzeltme-Sayimi"));
  // Only the institutions the shared database notes as having had corrections are opened.
  const QList<int> notlu = HesapSonuclari::DuzeltmesiOlabilecekKurumlar(secili.SabitDb, secili.yil(), tablo, ay);
  for (const Kurum& kurum : kurumlar) {
    if (!notlu.contains(kurum.no)) continue;
    const std::optional<QString> yol = genelmodule::BordroDbBul(secili.ProgramYolu, kurum.no, secili.yil());
    if (!yol) continue;
    try {
      db::ScopedDatabase kurumDb(baglanti, *yol, db::OpenMode::ReadOnly);
      Donem d;
      d.ProgramYolu = secili.ProgramYolu;
      d.KurumNo = kurum.no;
      d.CalismaYili = secili.CalismaYili;
      d.Ay = ay;
      d.BordroDb = kurumDb.db();
      const QList<qint32> isaretli = HesapSonuclari::DuzeltilmisKisiler(d, tablo, ay);
      if (isaretli.isEmpty()) {
        // The corrections are gone (calculated since): so is the note.
        HesapSonuclari::DuzeltmeNotunuSil(secili.SabitDb, kurum.no, secili.yil(), tablo, ay);
        continue;
      }
      // Only here, in the rare institution with marks, are its persons read, as the run lists them
      // (a normal run hides leavers when the month's parameters say so).
      if (!fark) d.GenelParametreler = std::make_shared<const ClsGenelParametreler>(d.BordroDb, ay);
      const QSet<qint32> isaret(isaretli.begin(), isaretli.end());
      const QHash<qint32, KisiDurumu> durumlar = KisiDurumlari(d.BordroDb, kisiAyi);
      KurumDuzeltmeleri k{kurum, {}};
      for (const ListeKisisi& kisi : fark ? FarkKisileri(d, esasAy, false) : AyinKisileri(d, ay)) {
        if (!isaret.contains(kisi.no) || kisi.sabit) continue;
        if (HesapUygunlugu(tur, durumlar.value(kisi.no), d.yil(), kisiAyi) != Uygunluk::Uygun) continue;
        k.kisiler << HesapKisisi{kisi.no, kisi.adSoyad};
      }
      if (!k.kisiler.isEmpty()) sonuc << k;
    } catch (const std::exception&) {
      // Not readable now: the run opens it again and names it when it fails.
    }
  }
  return sonuc;
}

QString DuzeltmeSorusu(const QList<KurumDuzeltmeleri>& duzeltmeler) {
  if (duzeltmeler.isEmpty()) return {};
  qsizetype kisi = 0;
  for (const KurumDuzeltmeleri& k : duzeltmeler) kisi += k.kisiler.size();
  QStringList satirlar;
  satirlar << QStringLiteral("İşaretli kurumlardan %1 kurumda %2 kişinin hesap sonucunda elle yapılmış düzeltmeler var:")
                  .arg(duzeltmeler.size())
                  .arg(kisi);
  constexpr qsizetype kEnCokKurum = 10;
  for (qsizetype i = 0; i < duzeltmeler.size() && i < kEnCokKurum; ++i) {
    const KurumDuzeltmeleri& k = duzeltmeler.at(i);
    satirlar << QStringLiteral("  %1 - %2: %3 kişi").arg(k.kurum.no).arg(k.kurum.ad).arg(k.kisiler.size());
  }
  if (duzeltmeler.size() > kEnCokKurum)
    satirlar << QStringLiteral("  ve %1 kurum daha").arg(duzeltmeler.size() - kEnCokKurum);
  satirlar << QStringLiteral("Yeniden hesaplanınca bu düzeltmeler kaybolacak. Hesaba devam etmek istiyor musunuz?");
  return satirlar.join(u'\n');
}

QString TopluRaporMetni(const TopluRapor& r) {
  QStringList satirlar, yok, hatali, tamamlanan;
  for (const KurumSonucu& k : r.kurumlar) {
    const QString ad = QStringLiteral("%1 - %2").arg(k.kurum.no).arg(k.kurum.ad);
    if (k.veritabaniYok) {
      yok << ad;
    } else if (!k.hata.isEmpty()) {
      hatali << QStringLiteral("%1: %2").arg(ad, k.hata);
    } else {
      const QString metin = RaporMetni(k.rapor);
      if (!metin.isEmpty()) satirlar << ad + QLatin1Char(':') << metin;
      if (k.calisti && k.rapor.red.isEmpty() && !k.rapor.durduruldu) tamamlanan << ad;
    }
  }
  if (!hatali.isEmpty()) satirlar << QStringLiteral("İşlem yapılamayan kurumlar:") << hatali;
  // Each institution's work is kept on its own: after a failure or a stop, which ones are done.
  if (!hatali.isEmpty() || r.durduruldu) {
    satirlar << QStringLiteral("İşlemi tamamlanan kurumlar:");
    if (tamamlanan.isEmpty())
      satirlar << QStringLiteral("(yok)");
    else
      satirlar << tamamlanan;
  }
  if (!yok.isEmpty()) satirlar << QStringLiteral("Bordro dosyası bulunamayan kurumlar:") << yok;
  if (r.durduruldu) satirlar << QStringLiteral("İşlem durduruldu.");
  return satirlar.join(u'\n');
}

HesapRaporu KurumNormalHesabi(const Donem& donem, mvx::liste::ListeIlerleme& ilerleme,
                              std::shared_ptr<TerfiHesaplayici> terfiHesaplayici) {
  HesapIstegi istek;
  istek.tur = HesapTuru::Normal;
  istek.ay = donem.Ay;
  istek.terfiHesaplayici = std::move(terfiHesaplayici);
  for (const ListeKisisi& k : AyinKisileri(donem, donem.Ay)) istek.kisiler << HesapKisisi{k.no, k.adSoyad};
  if (istek.kisiler.isEmpty()) return {};
  mvx::grid::Sheet kalemler;
  KalemIzgarasiniYukle(donem, HesapTuru::Normal, donem.Ay, kalemler);
  istek.kalemler = HesabaGirecekKalemleriOku(kalemler);
  return Hesapla(donem, istek, ilerleme);
}

}  // namespace MaasHesabi
