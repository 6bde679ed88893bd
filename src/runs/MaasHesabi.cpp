#include "runs/MaasHesabi.h"
#include "common/KurumKimligi.h"

#include <QMutex>
#include <QSet>
#include <QStringBuilder>
#include <QThread>
#include <QWaitCondition>
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/Program.h"
#include "common/VeritabaniAc.h"
#include "constants/DevredilenTutarlar.h"
#include "engine/AySabitleri.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/DigerKazanclar.h"
#include "engine/DonemNesneleri.h"
#include "engine/Hesaplama.h"
#include "engine/KidemTerfisi.h"
#include "engine/KumulatifMatrah.h"
#include "engine/SonucYazici.h"
#include "engine/TazminatKalemleri.h"
#include "platform/db/LockWait.h"
#include "platform/db/UnitOfWork.h"
#include "platform/grid/Sheet.h"
#include "common/ArkaPlanIsi.h"
#include "runs/HesapKisileri.h"
#include "runs/HesapSonuclari.h"
#include "common/NumaraKusagi.h"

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

// In a month without earlier normal or partial months: whether any other source of the yearly base
// has a row before month `ay` (extra lessons, promotions, difference periods, overtime) or a typed
// base correction up to it. When none has, every person's earlier base is zero with nothing to sum.
// Whether any source of an earlier months' base has a row before month `ay`; `ayinEkMatrahi`: a
// person's row of the month itself carries a typed earlier months' base (read with the month).
bool oncekiMatrahKaynagiVar(const db::Database& bordroDb, int ay, bool ayinEkMatrahi) {
  if (ayinEkMatrahi) return true;
  return bordroDb
      .lookup(QStringLiteral(
                  "SELECT EXISTS (SELECT 1 FROM Ekders_Hesaplari WHERE Per_Ay IN (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, "
                  "12) AND Per_Ay <= ?1) OR EXISTS (SELECT 1 FROM Personel_Terfii WHERE Per_Ay <= ?1) OR EXISTS "
                  "(SELECT 1 FROM Personel_Aylik_Hesap WHERE Per_Ay > 12 AND Per_Ay < 23) OR EXISTS (SELECT 1 FROM "
                  "Personel_FazlaMesai WHERE Per_Ay <= ?1) OR EXISTS (SELECT 1 FROM Personel_Genel WHERE Per_Ay < ?2 "
                  "AND (COALESCE(Per_EkMatrah_Plus, 0) <> 0 OR COALESCE(Per_EkMatrah_Minus, 0) <> 0))"),
              {std::min(ay - 1, 12), ay})
      .toLongLong() != 0;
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
  // Written once a person: put together in one piece rather than by three passes of arg().
  return QString::number(toplam) % QLatin1String(" / ") % QString::number(sira) % QLatin1String(" (") % ad %
         QLatin1Char(')');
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

  std::optional<HazirAy> hazir;
  try {
    hazir = HesabaHazirla(donem, istek.ay);
  } catch (const IsHatasi& e) {
    rapor.red = e.mesaj();
    return rapor;
  }
  const AyVerileri& ay = **hazir;

  HesapAyarlari ayarlar;
  ayarlar.HesaplamaModu = true;
  ayarlar.Kalemler = istek.kalemler;
  if (istek.tur == HesapTuru::Kistel)
    ayarlar.Kistel = {istek.agiGvKontroluYapma, istek.ayinGunu, istek.odenecekGun};
  const HesapBaglami b{donem, ay, ayarlar};
  const bool normal = istek.tur == HesapTuru::Normal;
  rapor.kidemTerfisiAcik = normal && ay.Sabit.Sb_Otomatik_Kidem_Terfisi();
  if (istek.tur != HesapTuru::Fark && Sabitler::YariYilinIlkAyi(istek.ay))
    rapor.devredilenTutarlar = Sabitler::DevredilenTutarMesaji(
        istek.ay, Sabitler::OnaylanacakTutarlar({donem.BordroDb, donem.SabitDb,
                                                 int(MGenel::NullToCurrency(donem.GorevGrubu.trimmed()).wholePart()),
                                                 donem.ProgramYolu, donem.KurumNo, donem.yil()},
                                                ay.Sabit.gosterilecekSatir(), istek.ay));

  rapor.onayliKatsayilar = ay.OnayliKatsayiNotu;

  if (istek.ayYuklendi) istek.ayYuklendi(donem);
  const db::Database& bordro = donem.BordroDb;
  // Another program holding the database makes the run wait, saying so, until it lets go or the
  // user gives the wait up.
  VeritabaniBeklemesi bekleme(ilerleme);
  db::LockWaitScope beklemeKapsami(bordro, bekleme);
  // The run is one unit of work, committed once at the end; each person is a savepoint in it.
  // Everything the run reads of its persons is read inside it, so no other copy moves a number
  // between the read and the write.
  std::optional<db::UnitOfWork> isBirimi;
  try {
    isBirimi.emplace(bordro);
    bekleme.bitti();
  } catch (const std::exception&) {
    bekleme.bitti();
    if (bekleme.vazgecildi()) throw IsHatasi(kBeklemedenVazgecildi, QStringLiteral("MaasHesabi:Hesapla"));
    throw;
  }
  // The ticked persons as listed: those who still hold their numbers are run, under their names
  // as stored; the others are passed over and named. A list the caller made just now from the
  // month as stored is read here again.
  const int kisiAyi = istek.tur == HesapTuru::Fark ? istek.esasAy : istek.ay;
  // The month's persons read once: who holds which number, and what the run needs of each row
  // (a difference run lists the persons of its base month).
  Numaralama::Yukleme simdiki;
  QHash<qint32, KisiDurumu> durumlar = KisiDurumlari(bordro, istek.ay, kisiAyi == istek.ay ? &simdiki : nullptr);
  if (kisiAyi != istek.ay) simdiki = Numaralama::AyYukle(bordro, kisiAyi);
  QList<qint32> isaretliNolar;
  for (const HesapKisisi& k : istek.kisiler) isaretliNolar << k.no;
  // (A list made from the month as read here keeps every number: nothing to check.) The listed
  // persons are found in the month as just read, not read again one by one.
  Numaralama::Secilenler secilen;
  if (istek.yukleme)
    secilen = Numaralama::ListeDenetle(bordro, *istek.yukleme, isaretliNolar, simdiki, kisiAyi,
                                       QStringLiteral("MaasHesabi:Hesapla"));
  else
    secilen.numaralar = isaretliNolar;
  rapor.gecilenler = secilen.gecilenMetinleri();
  // From here the run writes its checked persons' results (and what the run carries with them:
  // promotions applied, garnishment carried to the next month) inside its one unit of work.
  const Numaralama::YazmaTuru sonucYazimi(bordro, Numaralama::Birim::HesapSonucu);
  const QSet<qint32> calisacaklar(secilen.numaralar.begin(), secilen.numaralar.end());
  QHash<qint32, QString> saklananAdlar;
  saklananAdlar.reserve(simdiki.kisiler.size());
  for (const Cakisma::Kisi& k : simdiki.kisiler) saklananAdlar.insert(k.siraNo, k.adSoyad());
  QList<HesapKisisi> kisiler;
  kisiler.reserve(istek.kisiler.size());
  for (const HesapKisisi& k : istek.kisiler) {
    if (!calisacaklar.contains(k.no)) continue;
    const QString ad = saklananAdlar.value(k.no);
    kisiler << HesapKisisi{k.no, ad.isEmpty() ? k.ad : ad};
  }
  const int yil = donem.yil();
  const int takvimAyi = istek.tur == HesapTuru::Fark ? istek.esasAy : istek.ay;
  const int toplam = int(kisiler.size());
  // The persons with a promotion record: only they can have a promotion applied in a normal month.
  QSet<qint32> terfiKaydiOlanlar;
  if (normal)
    for (db::Cursor c = bordro.query(QStringLiteral("SELECT Per_Sira_No FROM Personel_Terfi_Bilgileri")); c.next();)
      terfiKaydiOlanlar.insert(qint32(c.value(0).toLongLong()));
  // The rows holding corrections typed on the results screen: the report names those replaced.
  const QList<qint32> duzeltmeListesi = HesapSonuclari::DuzeltilmisKisiler(donem, sonucTablosu(istek.tur), istek.ay);
  const QSet<qint32> duzeltilmis(duzeltmeListesi.begin(), duzeltmeListesi.end());
  if (normal && istek.ay >= 1 && istek.ay <= 12) {
    const OdemeDonemi d = PesinOdemeDonemi(yil, istek.ay);
    rapor.odemeDonemi = d.baslangic.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
                        d.bitis.toString(QStringLiteral("dd.MM.yyyy"));
  }
  // A year whose earlier months are not in the program (set up in its middle): every yearly base
  // starts at this month unless the officer typed the earlier months' base.
  const bool oncekiAylarYok =
      normal && istek.ay > 1 && istek.ay <= 12 &&
      bordro.lookup(QStringLiteral("SELECT (SELECT COUNT(*) FROM Personel_Aylik_Hesap WHERE Per_Ay <= ?1) + "
                                   "(SELECT COUNT(*) FROM Personel_Kistel WHERE Per_Ay <= ?1)"),
                    {istek.ay - 1})
              .toLongLong() == 0;
  if (oncekiAylarYok) rapor.oncekiAylariOlmayanAy = Module_Ortak::AyAdiGetir(istek.ay);
  // Then the yearly base every person brings from before the month, read once for the month (the
  // run writes only rows of the month itself, which that base does not count); nothing to read
  // when no source has a row before the month.
  QHash<qint32, KumulatifMatrah> oncekiMatrahlar;
  if (oncekiAylarYok &&
      oncekiMatrahKaynagiVar(bordro, istek.ay,
                             std::any_of(durumlar.cbegin(), durumlar.cend(), [](const KisiDurumu& k) { return k.ekMatrahVar; }))) {
    MatrahSecenekleri s;
    s.TerfiKoduVar = ay.TerfiKoduVar;
    s.AylarBos = true;  // just counted: no normal or partial month before this one
    oncekiMatrahlar = KisilerinKumulatifMatrahlari(bordro, istek.ay, false, s);
  }

  SonucYazici yazici(b);
  db::UnitOfWork& is = *isBirimi;
  for (const HesapKisisi& kisi : kisiler) {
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
      std::optional<KisiNotu> not_, ekOdemeNotu, isGucluguNotu, ayrilmaNotu, matrahNotu, sendikaNotu;
      if (uygunluk == Uygunluk::Uygun) {
        const KisiHesabi h = normal ? NormalMaasHesapla(b, istek.ay, kisi.no, terfi)
                                    : KistelFarkMaasHesapla(b, istek.ay, kisi.no, istek.odenecekGun, istek.ayinGunu,
                                                            istek.tur, istek.esasAy);
        if (h.Hesaplandi) {
          yazici.kaydet(h);
          if (Hesaplama::EkOdemeOraniEksik(h, b))
            ekOdemeNotu = KisiNotu{kisi.no, kisi.ad, h.Personel.Per_Gorev.trimmed()};
          if (Hesaplama::IsGucluguPuaniEksik(h, b))
            isGucluguNotu = KisiNotu{kisi.no, kisi.ad,
                                     h.Personel.Per_Gorev.trimmed() % QLatin1String(", ") %
                                         QString::number(h.Personel.Per_Derece) % QLatin1String(". derece")};
          if (const auto fark = Hesaplama::KendiSendikaGostergesi(h, b))
            sendikaNotu = KisiNotu{kisi.no, kisi.ad,
                                   QStringLiteral("%1, sendikanın göstergesi %2, ayın göstergesi %3")
                                       .arg(fark->sendika, fark->kendi.toRegionalText(0, true),
                                            fark->ayin.toRegionalText(0, true))};
          if (normal && OdemeDonemindeAyrildi(durum, yil, istek.ay))
            ayrilmaNotu = KisiNotu{kisi.no, kisi.ad, durum.islemTarihi.toString(QStringLiteral("dd.MM.yyyy"))};
          if (oncekiAylarYok && h.Sonuc.Per_aylikgvmatrahi > Para() &&
              oncekiMatrahlar.value(kisi.no).Matrah.isZero())
            matrahNotu = KisiNotu{kisi.no, kisi.ad};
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
        if (isGucluguNotu) rapor.isGucluguPuansizlar << *isGucluguNotu;
        if (ayrilmaNotu) rapor.odemeDonemindeAyrilanlar << *ayrilmaNotu;
        if (matrahNotu) rapor.oncekiMatrahiOlmayanlar << *matrahNotu;
        if (sendikaNotu) rapor.kendiSendikaGostergesiOlanlar << *sendikaNotu;
      }
      if (terfi.KidemTerfisiBuAy) ++rapor.kidemTerfisiSayisi;
    } catch (const std::exception& e) {
      // A figure of the month refused where it was read: nobody can be paid. The run's unit of
      // work is left uncommitted, so what it wrote is undone, and the month is refused as a whole.
      if (RakamReddiMi(e)) {
        isBirimi.reset();
        HesapRaporu red;
        red.isaretli = rapor.isaretli;
        red.red = static_cast<const IsHatasi&>(e).mesaj();
        return red;
      }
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
  if (!r.red.isEmpty()) return r.red;
  if (r.isaretli == 0) return {};
  // The lines written one after the other into one text: a month's run may name thousands.
  QString metin;
  bool ilkSatir = true;
  const auto satir = [&](const auto& parca) {
    if (!ilkSatir) metin += u'\n';
    ilkSatir = false;
    metin += parca;
  };
  if (r.durduruldu)
    satir(QStringLiteral("Hesaplama durduruldu: %1 personelden %2 personelin hesabı yapıldı.")
                    .arg(r.isaretli)
                    .arg(r.islenen));
  // What the run did, every time: calculated, left out, failed.
  satir((r.durduruldu ? QString() : QStringLiteral("Hesap tamamlandı: ")) +
                  QStringLiteral("%1 personelin hesabı yapıldı, %2 personel hesaplanmadı, %3 personelin hesabında "
                                 "hata oluştu.")
                      .arg(r.yazilan)
                      .arg(r.hesaplanmayanlar.size())
                      .arg(r.hatalar.size()));
  if (!r.gecilenler.isEmpty()) {
    satir(QStringLiteral("Aşağıdaki işaretli personelin numarası liste ekrana getirildikten sonra değişti; "
                               "hesapları yapılmadı, hiçbir kayda dokunulmadı. Listeyi yenileyip tekrar deneyiniz:"));
    for (const QString& m : r.gecilenler) satir(QLatin1String("  ") % m);
  }
  if (!r.hatalar.isEmpty()) {
    satir(QStringLiteral("Aşağıdaki personelin hesaplarında hata oluştu; hesapları yazılmadı, eski hesapları "
                         "değiştirilmedi. Personel ve Sabit Bilgi kayıtlarınızı kontrol edip tekrar deneyiniz."));
    for (const KisiNotu& n : r.hatalar)
      satir(QLatin1String("  ") % QString::number(n.no) % QLatin1String(" - ") % n.ad % QLatin1String(": ") % n.metin);
  }
  const auto hesaplanmayanlar = [&](EskiHesap eski, const QString& baslik) {
    bool basligi = false;
    for (const KisiNotu& n : r.hesaplanmayanlar) {
      if (n.eskiHesap != eski) continue;
      if (!std::exchange(basligi, true)) satir(baslik);
      satir(QLatin1String("  ") % QString::number(n.no) % QLatin1String(" - ") % n.ad % QLatin1String(": ") % n.metin);
    }
  };
  hesaplanmayanlar(EskiHesap::Yok, QStringLiteral("Aşağıdaki personel bu hesapta hesaplanmadı:"));
  hesaplanmayanlar(EskiHesap::Silindi,
                   QStringLiteral("Aşağıdaki personel bu hesapta hesaplanmadı; daha önce yapılmış hesapları silindi:"));
  hesaplanmayanlar(EskiHesap::Korundu,
                   QStringLiteral("Aşağıdaki personel bu hesapta hesaplanmadı; daha önce yapılmış hesapları silinmedi:"));
  hesaplanmayanlar(EskiHesap::DuzeltmesiKorundu,
                   QStringLiteral("Aşağıdaki personel bu hesapta hesaplanmadı; elle düzeltilmiş hesapları silinmedi:"));
  // A list of persons under its heading, each "no - name" with what the note says of him after
  // `onEk` (nothing when the note holds no text of its own).
  const auto kisiler = [&](const QList<KisiNotu>& notlar, const QString& baslik, const QString& onEk = {}) {
    if (notlar.isEmpty()) return;
    satir(baslik);
    for (const KisiNotu& n : notlar) {
      if (n.metin.isEmpty())
        satir(QLatin1String("  ") % QString::number(n.no) % QLatin1String(" - ") % n.ad);
      else
        satir(QLatin1String("  ") % QString::number(n.no) % QLatin1String(" - ") % n.ad % QLatin1String(": ") % onEk %
              n.metin);
    }
  };
  kisiler(r.duzeltmesiDegisenler,
          QStringLiteral("Aşağıdaki personelin elle düzeltilmiş hesapları yeniden hesaplandı; düzeltmeler kaldırıldı:"));
  kisiler(r.ekOdemeOranisizlar,
          QStringLiteral("Aşağıdaki personelin görevinde Ek Ödeme Oranı girilmemiş; ek ödemeleri 0,00 hesaplandı. "
                         "Oranı Görev Tanımları ekranında göreve giriniz, sonra hesabı tekrarlayınız:"));
  kisiler(r.isGucluguPuansizlar,
          QStringLiteral("Aşağıdaki personelin unvanı ve derecesi için İş Güçlüğü (yan ödeme) puanı girilmemiş; "
                         "iş güçlüğü zamları 0,00 hesaplandı. Maaş hesabı bu puanı Görev Tanımları ekranından "
                         "değil, \"Sabit Bilgiler → Tazminat Bilgileri\"nden unvana ve dereceye göre alır; "
                         "puanı orada giriniz, sonra hesabı tekrarlayınız:"));
  kisiler(r.odemeDonemindeAyrilanlar,
          QStringLiteral("Aşağıdaki personel ayın ödeme dönemi (%1) içinde ayrılmış olduğu hâlde ayın tamamı "
                         "peşin ödendi. Ayrılış tarihinden sonraki günler için fazla ödenen tutarın geri "
                         "alınmasını (borç kaydını) yapınız:")
              .arg(r.odemeDonemi),
          QStringLiteral("Ayrılış tarihi "));
  kisiler(r.oncekiMatrahiOlmayanlar,
          QStringLiteral("Bu yılın %1 ayından önceki ayları programda yok. Aşağıdaki personelin önceki "
                         "aylardan gelen yıllık gelir vergisi matrahı girilmemiş; yıllık matrahları bu aydan "
                         "başlatıldı. Önceki aylarda ödenen matrahı Personel Bilgi Girişi ekranının \"Vergi "
                         "Matrahı\" düğmesinde Ek Matrah ( + ) olarak giriniz, sonra hesabı tekrarlayınız:")
              .arg(r.oncekiAylariOlmayanAy));
  kisiler(r.kendiSendikaGostergesiOlanlar,
          QStringLiteral("Aşağıdaki personelin sendika yardımı, sendikasının Sendika Bilgileri ekranında girilmiş kendi "
                         "göstergesiyle ödendi; bu gösterge ayın sendika yardımı göstergesinden farklıdır. Ayın "
                         "göstergesi ödenecekse sendikanın göstergesini siliniz, sonra hesabı tekrarlayınız:"));
  if (!r.devredilenTutarlar.isEmpty()) satir(r.devredilenTutarlar);
  if (!r.onayliKatsayilar.isEmpty()) satir(r.onayliKatsayilar);
  if (r.kidemTerfisiAcik)
    satir(QStringLiteral("%1 Adet Personelin Kıdem Terfisi Gerçekleştirilmiştir.").arg(r.kidemTerfisiSayisi));
  return metin;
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

KurumRaporu::KurumRaporu(const HesapRaporu& r)
    : isaretli(r.isaretli),
      yazilan(r.yazilan),
      hataSayisi(int(r.hatalar.size())),
      reddedildi(!r.red.isEmpty()),
      durduruldu(r.durduruldu),
      metin(RaporMetni(r)) {}

namespace {

// The period of one institution of a run over institutions: `secili`'s folder, year, month and
// working date, the institution as listed (checked at its number: Numaralama::KurumDonemi, else
// KurumBaskasinin), `sabitDb` as the shared database.
Donem kurumDonemi(const Donem& secili, const Kurum& kurum, const db::Database& sabitDb) {
  Donem s;
  s.ProgramYolu = secili.ProgramYolu;
  s.CalismaYili = secili.CalismaYili;
  s.Ay = secili.Ay;
  s.CalismaTarihi = secili.CalismaTarihi;
  s.SabitDb = sabitDb;
  return Numaralama::KurumDonemi(s, {kurum.no, kurum.ad, kurum.kimlik}, QStringLiteral("MaasHesabi:KurumlarIcin"));
}

}  // namespace

std::optional<QString> KurumVeritabaniHazirla(const Donem& secili, const Kurum& kurum) {
  Donem d = kurumDonemi(secili, kurum, secili.SabitDb);
  const std::optional<QString> yol = genelmodule::BordroDbBul(secili.ProgramYolu, d.KurumNo, secili.yil());
  if (!yol) return std::nullopt;
  const QString baglanti = QStringLiteral("MaasHesabi-Hazirlik");
  genelmodule::BordroDbAc(d, baglanti, /*olustur=*/false);
  const QString dosya = d.BordroDb.filePath();
  db::Database::close(baglanti);
  return dosya;
}

namespace {

// One institution of a run over institutions, on the calling thread's connections: its database
// found (and made ready by `hazirla` when it is not), opened under `baglanti`, its period made
// from `secili` with `sabitDb` as the shared database, and `adim` run on it. `basladi` is called
// once the institution has a database, before it is opened (the institution bar).
KurumSonucu kurumuCalistir(const Donem& secili, const mvx::db::Database& sabitDb, const Kurum& kurum,
                           const KurumHazirlayici& hazirla, const HazirMi& hazirMi, const KurumAdimi& adim,
                           mvx::liste::ListeIlerleme& ilerleme, const QString& baglanti,
                           const std::function<void()>& basladi) {
  KurumSonucu ks;
  ks.kurum = kurum;
  std::optional<HesapRaporu> rapor;
  try {
    // The institution as listed, still at its number, before anything of its folder is read.
    Donem d = kurumDonemi(secili, kurum, sabitDb);
    std::optional<QString> dosya =
        hazirMi ? genelmodule::BordroDbBul(secili.ProgramYolu, kurum.no, secili.yil()) : hazirla(secili, kurum);
    if (!dosya) {
      ks.veritabaniYok = true;
      return ks;
    }
    basladi();
    std::optional<db::ScopedDatabase> kurumDb;
    kurumDb.emplace(baglanti, *dosya, db::OpenMode::ReadWrite);
    if (hazirMi && !hazirMi(kurumDb->db(), secili.yil())) {
      // Checked and brought to the current layout by `hazirla`, then opened again.
      kurumDb.reset();
      dosya = hazirla(secili, kurum);
      if (!dosya) throw IsHatasi(QStringLiteral("Bordro veritabanı bulunamadı."), QStringLiteral("MaasHesabi:KurumlarIcin"));
      kurumDb.emplace(baglanti, *dosya, db::OpenMode::ReadWrite);
    }
    // The file is the institution's own (its stamp), or it is left with the refusal.
    Numaralama::KurumDosyasiDenetle(kurumDb->db(), sabitDb, Numaralama::DonemKurumu(d),
                                    QStringLiteral("MaasHesabi:KurumlarIcin"));
    d.BordroDb = kurumDb->db();
    d.GorevGrubu = QString::number(genelmodule::KurumGorevGrubu(sabitDb, kurum.no));
    Motor::DonemNesneleriniYukle(d, DonemOlayi::KurumSecildi);
    rapor = adim(d, ilerleme);
    ks.calisti = true;
  } catch (const std::exception& e) {
    ks.hata = HataMetni(e);
  }
  // Kept until the whole run ends: made now, the database closed (see KurumRaporu).
  if (rapor) ks.rapor = KurumRaporu(*rapor);
  ilerleme.kisi(QString(), 0);
  return ks;
}

QString kurumMetni(int toplam, int gosterilen, const Kurum& kurum) {
  return mvx::liste::ListeIlerleme::metin(toplam, gosterilen, QString::number(kurum.no), kurum.ad);
}

}  // namespace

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
    const KurumSonucu ks = kurumuCalistir(secili, secili.SabitDb, kurum, hazirla, hazirMi, adim, ilerleme, baglanti, [&] {
      const int gosterilen = sayac == KurumSayaci::Oncekiler ? baslanan : baslanan + 1;
      ilerleme.kurum(kurumMetni(toplam, gosterilen, kurum), double(baslanan + 1) / toplam);
      ++baslanan;
    });
    sonuc.kurumlar << ks;
    if (ks.rapor.durduruldu) {
      sonuc.durduruldu = true;
      break;
    }
  }
  ilerleme.kurum(QString(), 0);
  return sonuc;
}

// ---- over all institutions on several threads ----

namespace {

// What one institution's run on a worker thread tells; read and written under the run's lock.
struct KurumDurumu {
  bool basladi = false;    // it has a database (the bar shows it when its turn comes)
  bool bitti = false;
  KurumSonucu sonuc;
  QString kisiMetni, beklemeMetni;
  double kisiOrani = 0;
  int surum = 0;           // counts the changes of the texts above
};

// The state of a run over institutions on several threads. Only the calling thread talks to the
// real progress: the workers leave their institution's texts here, and the calling thread shows
// those of the first institution not yet collected, in the list's order, as the one-thread loop
// shows the institution in hand.
struct EsZamanliKosu {
  QMutex kilit;
  QWaitCondition degisti;
  QList<KurumDurumu> kurumlar;
  int siradaki = 0;                 // the next institution a worker takes
  bool yeniKurumYok = false;        // a stop: no worker takes another institution
  bool stopIleBirakildi = false;    // an institution was left because of the stop
  std::atomic<int> iptalSayisi{0};  // the real progress's stop requests, copied by the calling thread
  std::exception_ptr hata;          // what ended a worker outside an institution's own errors
  // The promotions' turn: the promotion calculator keeps the month's coefficients in the shared
  // database and reads them back there; an institution's first promotion waits until every
  // institution before it in the list has had its first promotion or ended, so that they write
  // and read the shared table in the order the one-thread loop does.
  QList<bool> terfiSirasiGecti;
  QWaitCondition terfiSirasi;
  QHash<int, int> kurumSirasi;      // institution number -> its place in the list
};

// A worker's progress for the institution in its hands.
class IsciIlerlemesi : public mvx::liste::ListeIlerleme {
 public:
  IsciIlerlemesi(EsZamanliKosu& kosu, int sira) : kosu_(kosu), sira_(sira) {}
  void kisi(const QString& metin, double oran) override {
    QMutexLocker k(&kosu_.kilit);
    KurumDurumu& d = kosu_.kurumlar[sira_];
    d.kisiMetni = metin;
    d.kisiOrani = oran;
    ++d.surum;
  }
  void bekleme(const QString& metin) override {
    QMutexLocker k(&kosu_.kilit);
    KurumDurumu& d = kosu_.kurumlar[sira_];
    d.beklemeMetni = metin;
    ++d.surum;
    kosu_.degisti.wakeAll();
  }
  bool iptalIstendi() const override { return kosu_.iptalSayisi.load() > 0; }
  int iptalSayisi() const override { return kosu_.iptalSayisi.load(); }

 private:
  EsZamanliKosu& kosu_;
  int sira_;
};

void terfiSirasiniGec(EsZamanliKosu& kosu, int sira) {
  QMutexLocker k(&kosu.kilit);
  kosu.terfiSirasiGecti[sira] = true;
  kosu.terfiSirasi.wakeAll();
}

// A worker's promotion calculator, waiting for the institution's turn at its first promotion.
class SiraliTerfiHesaplayici : public TerfiHesaplayici {
 public:
  SiraliTerfiHesaplayici(std::shared_ptr<TerfiHesaplayici> ic, EsZamanliKosu& kosu) : ic_(std::move(ic)), kosu_(kosu) {}
  Sonuc TerfiFarkiHesapla(const Donem& donem, const Istek& istek) override {
    int sira = -1;
    {
      QMutexLocker k(&kosu_.kilit);
      sira = kosu_.kurumSirasi.value(donem.KurumNo, -1);
      if (sira >= 0 && !kosu_.terfiSirasiGecti[sira]) {
        const auto oncekilerGecti = [&] {
          for (int i = 0; i < sira; ++i)
            if (!kosu_.terfiSirasiGecti[i]) return false;
          return true;
        };
        while (!oncekilerGecti()) kosu_.terfiSirasi.wait(&kosu_.kilit);
      } else {
        sira = -1;  // its turn is over
      }
    }
    const Sonuc s = ic_->TerfiFarkiHesapla(donem, istek);
    // A failed first promotion keeps the turn: the next one writes the coefficients again.
    if (sira >= 0) terfiSirasiniGec(kosu_, sira);
    return s;
  }

 private:
  std::shared_ptr<TerfiHesaplayici> ic_;
  EsZamanliKosu& kosu_;
};

// Takes institutions until none is left or a stop is asked for, each on the worker's own
// connections.
void isciCalistir(EsZamanliKosu& kosu, const Donem& secili, const QList<Kurum>& kurumlar,
                  const KurumHazirlayici& hazirla, const HazirMi& hazirMi, const KurumAdimi& adim) {
  const QString sabitAdi = mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("SabitDb-Kurum"));
  const QString baglanti = mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("BordroDb-Kurum"));
  db::Database sabitDb;
  QString acilmadi;
  try {
    if (secili.SabitDb.isOpen()) sabitDb = db::Database::open(sabitAdi, secili.SabitDb.filePath());
  } catch (const std::exception& e) {
    acilmadi = HataMetni(e);
  }
  for (;;) {
    int sira = 0;
    {
      QMutexLocker k(&kosu.kilit);
      if (kosu.siradaki >= kurumlar.size() || kosu.yeniKurumYok) break;
      if (kosu.iptalSayisi.load() > 0) {
        kosu.yeniKurumYok = kosu.stopIleBirakildi = true;
        break;
      }
      sira = kosu.siradaki++;
    }
    const Kurum& kurum = kurumlar.at(sira);
    IsciIlerlemesi ilerleme(kosu, sira);
    KurumSonucu ks;
    std::exception_ptr hata;
    if (!acilmadi.isEmpty()) {
      ks.kurum = kurum;
      ks.hata = acilmadi;
    } else {
      try {
        ks = kurumuCalistir(secili, sabitDb, kurum, hazirla, hazirMi, adim, ilerleme, baglanti, [&] {
          QMutexLocker k(&kosu.kilit);
          kosu.kurumlar[sira].basladi = true;
          kosu.degisti.wakeAll();
        });
      } catch (...) {
        // What the one-thread loop would not have caught either: the whole run ends with it.
        hata = std::current_exception();
      }
    }
    QMutexLocker k(&kosu.kilit);
    if (hata) {
      if (!kosu.hata) kosu.hata = hata;
      kosu.yeniKurumYok = true;
    }
    KurumDurumu& d = kosu.kurumlar[sira];
    d.sonuc = ks;
    d.bitti = true;
    // A stopped institution ends the run as in the one-thread loop: no other is begun.
    if (ks.rapor.durduruldu) kosu.yeniKurumYok = true;
    kosu.terfiSirasiGecti[sira] = true;
    kosu.terfiSirasi.wakeAll();
    kosu.degisti.wakeAll();
  }
  if (sabitDb.isOpen()) db::Database::close(sabitAdi);
}

}  // namespace

int KurumIsParcacigiSayisi(int kurumSayisi) {
  return std::max(1, std::min({QThread::idealThreadCount(), 8, kurumSayisi}));
}

TopluRapor KurumlarNormalHesabi(const Donem& secili, const QList<Kurum>& kurumlar, const KurumHazirlayici& hazirla,
                                const QList<std::shared_ptr<TerfiHesaplayici>>& terfiler,
                                mvx::liste::ListeIlerleme& ilerleme, const HazirMi& hazirMi) {
  QSet<int> nolar;
  for (const Kurum& k : kurumlar) nolar.insert(k.no);
  const int isciler = int(std::min<qsizetype>(terfiler.size(), kurumlar.size()));
  // One thread, or an institution listed twice (the promotions' turn goes by the number): the
  // one-thread loop itself.
  if (isciler <= 1 || nolar.size() != kurumlar.size()) {
    const std::shared_ptr<TerfiHesaplayici> terfi = terfiler.isEmpty() ? nullptr : terfiler.first();
    return KurumlarIcin(secili, kurumlar, hazirla,
                        [terfi](const Donem& d, mvx::liste::ListeIlerleme& i) { return KurumNormalHesabi(d, i, terfi); },
                        ilerleme, KurumSayaci::Oncekiler, hazirMi);
  }

  EsZamanliKosu kosu;
  kosu.kurumlar.resize(kurumlar.size());
  kosu.terfiSirasiGecti.fill(false, kurumlar.size());
  for (int i = 0; i < kurumlar.size(); ++i) kosu.kurumSirasi.insert(kurumlar.at(i).no, i);
  kosu.iptalSayisi = ilerleme.iptalSayisi();
  // The preparation of a database that is not ready goes one institution at a time.
  QMutex hazirlikKilidi;
  const KurumHazirlayici tekTek = [&](const Donem& d, const Kurum& k) {
    QMutexLocker kilit(&hazirlikKilidi);
    return hazirla(d, k);
  };

  TopluRapor sonuc;
  const int toplam = int(kurumlar.size());
  int baslanan = 0;
  ilerleme.kurum(QString(), 0);
  std::vector<std::thread> threadler;
  threadler.reserve(size_t(isciler));
  // The workers end their institutions in hand and are waited for, whatever ends the run here;
  // `durdur` stops those institutions between persons as well.
  const auto bekle = [&](bool durdur) {
    {
      QMutexLocker k(&kosu.kilit);
      kosu.yeniKurumYok = true;
      if (durdur) kosu.iptalSayisi = std::max(1, kosu.iptalSayisi.load());
      kosu.terfiSirasi.wakeAll();
    }
    for (std::thread& t : threadler)
      if (t.joinable()) t.join();
  };
  try {
    for (int i = 0; i < isciler; ++i) {
      const std::shared_ptr<TerfiHesaplayici> terfi =
          terfiler.at(i) ? std::make_shared<SiraliTerfiHesaplayici>(terfiler.at(i), kosu) : nullptr;
      threadler.emplace_back([&, terfi] {
        isciCalistir(kosu, secili, kurumlar, tekTek, hazirMi,
                     [terfi](const Donem& d, mvx::liste::ListeIlerleme& i) { return KurumNormalHesabi(d, i, terfi); });
      });
    }

    // The institutions collected in the list's order, their bars shown as the one-thread loop
    // shows them; the user's stop passed on to the workers.
    int sira = 0, gosterilenSurum = -1;
    bool gosterildi = false;
    QString bekleme;
    QMutexLocker k(&kosu.kilit);
    // A stop asked for through the progress (its button, or a call made into it just now) reaches
    // the workers at once, before they take another person or institution.
    const auto iptaliAktar = [&] {
      const int iptal = ilerleme.iptalSayisi();
      if (iptal != kosu.iptalSayisi.load()) kosu.iptalSayisi = iptal;
    };
    while (sira < toplam && !kosu.hata) {
      KurumDurumu& d = kosu.kurumlar[sira];
      if (!gosterildi && d.basladi) {
        ilerleme.kurum(kurumMetni(toplam, baslanan, kurumlar.at(sira)), double(baslanan + 1) / toplam);
        ++baslanan;
        gosterildi = true;
      }
      if (gosterildi && d.surum != gosterilenSurum) {
        gosterilenSurum = d.surum;
        if (!d.bitti) ilerleme.kisi(d.kisiMetni, d.kisiOrani);
        if (d.beklemeMetni != bekleme) ilerleme.bekleme(bekleme = d.beklemeMetni);
        iptaliAktar();
      }
      if (d.bitti) {
        // The one-thread loop clears the person bar after every institution with a database.
        if (!d.sonuc.veritabaniYok) ilerleme.kisi(QString(), 0);
        if (!bekleme.isEmpty()) ilerleme.bekleme(bekleme = QString());
        sonuc.kurumlar << d.sonuc;
        if (d.sonuc.rapor.durduruldu) sonuc.durduruldu = true;
        ++sira;
        gosterildi = false;
        gosterilenSurum = -1;
        continue;
      }
      // Nobody took it: the workers stopped before it.
      if (kosu.yeniKurumYok && sira >= kosu.siradaki) break;
      kosu.degisti.wait(&kosu.kilit, 20);
      iptaliAktar();
    }
    if (kosu.stopIleBirakildi || (kosu.yeniKurumYok && sira < toplam)) sonuc.durduruldu = true;
  } catch (...) {
    bekle(true);
    throw;
  }
  bekle(false);
  // A worker ended by what the one-thread loop would not have caught: the run ends with it, as
  // that loop's would.
  if (kosu.hata) std::rethrow_exception(kosu.hata);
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
    // The institution as it stands when its folder is read: its note is forgotten only while it is still there.
    const Numaralama::KurumYuklemesi bu{Numaralama::Kusak(secili.SabitDb), {{kurum.no, kurum.ad}}};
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
        HesapSonuclari::DuzeltmeNotunuSil(secili.SabitDb, bu, kurum.no, secili.yil(), tablo, ay);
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
      if (!k.rapor.metin.isEmpty()) satirlar << ad + QLatin1Char(':') << k.rapor.metin;
      if (k.calisti && !k.rapor.reddedildi && !k.rapor.durduruldu) tamamlanan << ad;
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
  istek.yukleme = Numaralama::AyYukle(donem.BordroDb, donem.Ay);
  for (const ListeKisisi& k : AyinKisileri(donem, donem.Ay)) istek.kisiler << HesapKisisi{k.no, k.adSoyad};
  if (istek.kisiler.isEmpty()) return {};
  mvx::grid::Sheet kalemler;
  KalemIzgarasiniYukle(donem, HesapTuru::Normal, donem.Ay, kalemler);
  istek.kalemler = HesabaGirecekKalemleriOku(kalemler);
  return Hesapla(donem, istek, ilerleme);
}

}  // namespace MaasHesabi
