// Numbers that move under an open screen: every writer that writes persons by number loads its
// data, another program on the same folder then moves the numbers (cancels a person, or restores
// a backup of the payroll database), and the writer saves. Nothing may land on the person who holds
// the number now: the database stays exactly as the other program left it, and the writer names the
// person whose number moved.

#include "support/Fikstur.h"
#include <QFile>
#include <functional>

#include <QImage>

#include "TopluOrtami.h"
#include "bank/BankaListesi.h"
#include "engine/ClsGenelParametreler.h"
#include "bulk/Devamsizlik.h"
#include "bulk/GelirVergisiMatrahi.h"
#include "bulk/HizliGiris.h"
#include "bulk/SiraNumaralari.h"
#include "declarations/SgkHesapKontrolu.h"
#include "declarations/SgkListesi.h"
#include "deductions/BesKisileri.h"
#include "deductions/IcraDosyalari.h"
#include "personnel/PersonelResmi.h"
#include "platform/grid/Sheet.h"
#include "runs/FarkKurulumu.h"
#include "runs/HesapSonuclari.h"
#include "closing/YedekDosyalari.h"
#include "common/Hata.h"
#include "common/ekran/Komut.h"
#include "common/ListeIlerleme.h"
#include "common/NumaraKusagi.h"
#include "constants/SabitKaydet.h"
#include "constants/SabitKurumAktar.h"
#include "bulk/NakilBildirimi.h"
#include "constants/katsayi/KatsayiIslemleri.h"
#include "support/YazmaDenetimi.h"
#include "declarations/IseGirisCikis.h"
#include "declarations/TopluPersonel.h"
#include "deductions/EmekliKesintileri.h"
#include "deductions/OzelKesintiler.h"
#include "extralessons/EkDersExcelAktarimi.h"
#include "extralessons/EkDersGirisi.h"
#include "personnel/Akrabalar.h"
#include "payments/EgitimOdenegi.h"
#include "payments/FazlaMesai.h"
#include "personnel/FiiliItibari.h"
#include "platform/db/UnitOfWork.h"
#include "platform/db/Schema.h"
#include "promotions/TerfiDurumu.h"
#include "promotions/TerfiHesabi.h"
#include "promotions/TerfiPlani.h"
#include "promotions/TerfiSonucKaydi.h"
#include "runs/HesapIptali.h"
#include "runs/KarsilastirmaTaramasi.h"
#include "runs/MaasKarsilastirma.h"
#include "closing/PersonelDevri.h"
#include "schema/KisiTablolari.h"
#include "support/BaskaKullanici.h"
#include "closing/YedekAcma.h"
#include "closing/YedekAlma.h"
#include "common/KurumKimligi.h"
#include "common/ListeKurumDongusu.h"
#include "common/durum/ProgramDonemi.h"
#include "common/VeritabaniAc.h"
#include "bank/KrmBankaListeleri.h"
#include "exchange/EpostaBordro.h"
#include "runs/MaasHesabi.h"
#include <QTemporaryDir>
#include "vouchers/HarcamaTalimati.h"

namespace mvx::test {
namespace {

// A writer's save, prepared from what it loaded: what it said (the refusal or the persons it
// passed over).
using Kayit = std::function<QString()>;
// Loads as its screen does, for a save aimed at person 4 (AD4).
using Yukleyici = std::function<Kayit(const Donem& donem)>;

QString hataMetni(const std::function<QString()>& is) {
  try {
    return is();
  } catch (const Numaralama::NumaraKaydi& e) {
    return e.mesaj();
  }
}

struct Yazar {
  const char* ad;
  Yukleyici yukle;
  bool kisiyiAdlandirir = true;  // false: the write carries the generation alone and says so
  friend void PrintTo(const Yazar& y, std::ostream* os) { *os << y.ad; }
};

Personel::Akraba akraba(const QString& ad) {
  Personel::Akraba a;
  a.Per_Hasta_Adi = ad;
  a.Per_HastaSAdi = QStringLiteral("YAKIN");
  a.Per_Yakinligi = Personel::kCocugu;
  return a;
}

// The extra-lesson month of March: one kind (code 1, the fixture's rows), the period's days.
Module_EkDers::EkDersDonemBilgisi ekDersAyi(int yil) {
  Module_EkDers::EkDersDonemBilgisi k;
  k.Ay = 3;
  k.GunSayisi = 31;
  k.TurSayisi = 1;
  k.DonemBaslangici = QDate(yil, 3, 1);
  k.DonemBitisi = QDate(yil, 3, 31);
  for (int g = 1; g <= 31; ++g) {
    k.Gunler.push_back(QDate(yil, 3, g));
    k.HaftaGunleri.push_back(quint8(QDate(yil, 3, g).dayOfWeek()));
  }
  Module_EkDers::EkDersTuru t;
  t.Kodu = 1;
  t.Tanimi = QStringLiteral("GÜNDÜZ");
  t.GunSaatleri.assign(31, 0);
  k.Turler.push_back(t);
  return k;
}

// The extra-lesson entry list's row of person 4 as listed, with `saat` hours of the kind.
Module_EkDers::PersonelSatiri ekDersSatiri(int saat) {
  Module_EkDers::PersonelSatiri p;
  p.No = 4;
  p.AdSoyad = QStringLiteral("AD4 SOYAD4");
  p.Saatler = {saat};
  return p;
}

const Yazar kYazarlar[] = {
    {"PersonelKayitIptali",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::AyYukle(d.BordroDb, 3);
       return [d, y] {
         mvx::liste::KayitliIlerleme ilerleme;
         const Toplu::Sonuc s = Toplu::PersonelleriIptalEt(d, {{4}, {1, 2, 3, 4, 5}, {}, {}, y}, ilerleme);
         return s.gecilenler.join(u'\n');
       };
     }},
    {"KurumlarArasiAktarim",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::AyYukle(d.BordroDb, 3);
       return [d, y] {
         Toplu::AktarimIstegi i;
         i.hedefKurum = {2, QStringLiteral("İKİNCİ OKUL")};
         i.hedefYolu = Toplu::HedefHazirla(d, {2, QStringLiteral("İKİNCİ OKUL")});
         i.aktarilacak = {4};
         i.sira = {1, 2, 3, 4, 5};
         i.yukleme = y;
         mvx::liste::KayitliIlerleme ilerleme;
         return Toplu::PersonelleriAktar(d, i, ilerleme).gecilenler.join(u'\n');
       };
     }},
    {"SiraNumarasiDuzenleme",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::AyYukle(d.BordroDb, 3);
       return [d, y] {
         mvx::liste::KayitliIlerleme ilerleme;
         Toplu::PersonelNumaralariniDuzenle(d, {{4, 1, 2, 3, 5}, {}, {}, y}, ilerleme);
         return QString();
       };
     }},
    {"PersonelYakinlari",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::KisiYukle(d.BordroDb, 4, 3);
       return [d, y] {
         Personel::AkrabalariKaydet(d.BordroDb, y, 4, {akraba(QStringLiteral("COCUK"))});
         return QString();
       };
     }},
    {"PersonelYakiniSilme",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::KisiYukle(d.BordroDb, 4, 3);
       return [d, y] {
         Personel::AkrabaSil(d.BordroDb, y, 4, 1);
         return QString();
       };
     }},
    {"TopluIseGirisCikisTarihi",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::AyYukle(d.BordroDb, 3);
       return [d, y] {
         QStringList gecilen;
         TopluPersonel::TarihleriKaydet(d.BordroDb, y, 3, TopluPersonel::TarihTuru::IstenCikis,
                                        {{4, QStringLiteral("10.03.2026"), QStringLiteral("4")}}, &gecilen);
         return gecilen.join(u'\n');
       };
     }},
    {"TopluIskurMeslekKodu",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::AyYukle(d.BordroDb, 3);
       return [d, y] {
         QStringList gecilen;
         TopluPersonel::MeslekKodlariniKaydet(d.BordroDb, y, 3, {{4, QStringLiteral("2341.05"), QStringLiteral("4")}},
                                              &gecilen);
         return gecilen.join(u'\n');
       };
     }},
    {"MaasHesabiIptali",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::AyYukle(d.BordroDb, 3);
       return [d, y] {
         HesapIptali::Secim s;
         s.ay = 3;
         s.normal = s.kistel = s.terfi = s.ekders = s.ekdersSaatleri = true;
         mvx::liste::KayitliIlerleme ilerleme;
         return HesapIptali::IptalEt(d, s, y, {4}, ilerleme, {QStringLiteral("AD4 SOYAD4")}).gecilenler.join(u'\n');
       };
     }},
    {"OzelKesintiler",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::KisiYukle(d.BordroDb, 4, 3);
       return [d, y] {
         OzelKesinti::Kaydet(d.BordroDb, y, 4, 3, {}, {{2, QStringLiteral("AIDAT"), Para(50)}});
         return QString();
       };
     }},
    {"EmekliKesintileri",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::AyYukle(d.BordroDb, 3);
       return [d, y] {
         EmekliKesintileri::YillikTutarlar t{};
         t[2][0] = Para(123);
         EmekliKesintileri::Kaydet(d.BordroDb, y, 4, t);
         return QString();
       };
     }},
    {"EmekliKesintileriSilme",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::AyYukle(d.BordroDb, 3);
       return [d, y] {
         EmekliKesintileri::Sil(d.BordroDb, y, {4});
         return QString();
       };
     }},
    {"FazlaMesai4C",
     [](const Donem& d) -> Kayit {
       mvx::test::Fikstur(d.BordroDb).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ucretli = 7"));
       Odeme::FazlaMesaiSatiri satir;
       for (const Odeme::FazlaMesaiSatiri& s : Odeme::FazlaMesaiPersonelYukle(d))
         if (s.perNo == 4) satir = s;
       satir.saat = 5;
       satir.net = Para(500);
       return [d, satir] {
         Odeme::FazlaMesaiKaydet(d, satir, Hesaplama::YazilanDamgaOrani(d, Para::fromDoubleBankers(7.59), Odeme::kFazlaMesaiIsi), d.yil());
         return QString();
       };
     }},
    {"EgitimOdenegi",
     [](const Donem& d) -> Kayit {
       mvx::test::Fikstur(d.BordroDb).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ucretli = 0"));
       Odeme::EgitimOdenegiSatiri satir;
       for (const Odeme::EgitimOdenegiSatiri& s : Odeme::PersonelYukle(d, 0))
         if (s.perNo == 4) satir = s;
       satir.t.brut = Para(100);
       return [d, satir] {
         Odeme::OdenekKaydet(d, satir, Hesaplama::YazilanDamgaOrani(d, Para::fromDoubleBankers(7.59), Odeme::kEgitimOdenegiIsi));
         return QString();
       };
     }},
    {"SgkGirisBildirildi",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::Yukle(d.BordroDb);
       return [d, y] {
         Bildirge::BildirilenleriIsaretle(d.BordroDb, y, {4}, true, QDate(2026, 3, 20));
         return QString();
       };
     },
     false},
    {"FiiliItibariHizmetZammi",
     [](const Donem& d) -> Kayit {
       Numaralama::Yukleme y;
       QList<Personel::FiiliItibari> satirlar;
       for (Personel::FiiliItibari f : Personel::FiiliItibariOku(d, &y))
         if (f.siraNo == 4) {
           f.fiiliAy = 11;  // the officer types the months of the fourth row
           satirlar << f;
         }
       return [d, y, satirlar] { return Personel::FiiliItibariKaydet(d, y, satirlar).join(u'\n'); };
     }},
    {"TerfiPlani",
     [](const Donem& d) -> Kayit {
       Terfi::TerfiAyi ay;
       ay.Ay = 3;
       ay.Yil = d.yil();
       const Terfi::TerfiDurumu t = *Terfi::PersonelTerfiYukle(ay, d.BordroDb, 4, QStringLiteral("AD4 SOYAD4"));
       // The officer types the new title of the fourth person's plan.
       Terfi::TerfiPlani p = t.Plan.value_or(Terfi::TerfiPlani{});
       p.Per_Sira_No = 4;
       p.Per_Ad_Soyad = QStringLiteral("AD4 SOYAD4");
       p.Per_YUnvan = QStringLiteral("UZMAN");
       p.Set[0].Kod = QStringLiteral("T");
       return [d, t, p] {
         Terfi::PlanYaz(d.BordroDb, t.Yukleme, p, Terfi::PlanKapsami::Tumu);
         return QString();
       };
     }},
    {"TerfiSonuclari",
     [](const Donem& d) -> Kayit {
       // Every person's promotion results of the month belong to the working year: a save for
       // number 4 replaces that number's rows.
       mvx::test::Fikstur(d.BordroDb).execute(QStringLiteral("UPDATE Personel_Terfii SET Per_Yil = ?"), {d.CalismaYili.trimmed()});
       Terfi::TerfiAyi ay;
       ay.Ay = 3;
       ay.Yil = d.yil();
       const Terfi::TerfiDurumu t = *Terfi::PersonelTerfiYukle(ay, d.BordroDb, 4, QStringLiteral("AD4 SOYAD4"));
       return [d, ay, t] {
         Terfi::SonuclariKaydet(ay, d, t, QList<Terfi::TerfiSonucu>(1));
         return QString();
       };
     }},
    {"EkDersHesabiIptali",
     [](const Donem& d) -> Kayit {
       // "EK DERS HESABINI İPTAL ET" with the hours, the fourth row ticked.
       const Numaralama::Yukleme y = Numaralama::AyYukle(d.BordroDb, 3);
       return [d, y] { return Module_EkDers::SonuclariIptalEt(d.BordroDb, y, 3, {4}, true).gecilenler.join(u'\n'); };
     }},
    {"EkDersListeSaatleri",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::Kisinin(Numaralama::AyYukle(d.BordroDb, 3), 4);
       return [d, y] {
         Module_EkDers::SatirSaatleriniKaydet(d.BordroDb, y, ekDersAyi(d.yil()), ekDersSatiri(7));
         return QString();
       };
     }},
    {"EkDersGunlukSaatleri",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::Kisinin(Numaralama::AyYukle(d.BordroDb, 3), 4);
       return [d, y] {
         Module_EkDers::EkDersDonemBilgisi k = ekDersAyi(d.yil());
         k.Turler[0].GunSaatleri[2] = 6;
         Module_EkDers::GunlukSaatleriKaydet(d.BordroDb, y, k, ekDersSatiri(0));
         return QString();
       };
     }},
    {"EkDersDuzeltmeleri",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::Kisinin(Numaralama::AyYukle(d.BordroDb, 3), 4);
       return [d, y] {
         QHash<QString, Para> kutular = Module_EkDers::PanelDegerleri(Module_EkDers::EkDersSonucu());
         kutular[QStringLiteral("TXT_UCRET_TOPLAMI_1")] = Para(4321);
         Module_EkDers::DuzeltmeleriKaydet(d.BordroDb, y, ekDersAyi(d.yil()), 4, kutular, {});
         return QString();
       };
     }},
    {"EkDersGunBazindaIptal",
     [](const Donem& d) -> Kayit {
       // "EK DERS SAATLERİNİN GÜN BAZINDA İPTALİ" of 5 March, the fourth person ticked.
       const Numaralama::Yukleme y = Numaralama::AyYukle(d.BordroDb, 3);
       return [d, y] {
         std::vector<std::vector<bool>> desen(1, std::vector<bool>(31, false));
         desen[0][4] = true;
         return Module_EkDers::GunlukSaatleriTopluIptal(d.BordroDb, y, ekDersAyi(d.yil()), {4}, desen).gecilenler.join(u'\n');
       };
     }},
    {"HaftalikProgramSatiri",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::Kisinin(Numaralama::AyYukle(d.BordroDb, 3), 4);
       return [d, y] {
         Module_EkDers::HaftalikSatirKaydet(d.BordroDb, y, 3, 4, 1, {3, 0, 0, 0, 0, 0, 0});
         return QString();
       };
     }},
    {"HaftalikSaatlerIptali",
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::AyYukle(d.BordroDb, 3);
       return [d, y] { return Module_EkDers::HaftalikSaatleriIptalEt(d.BordroDb, y, 3, {4}).gecilenler.join(u'\n'); };
     }},
    {"HaftalikProgramAktarimi",
     [](const Donem& d) -> Kayit {
       // "HAFTALIK PROGRAMI AYLIK PROGRAMA AKTAR", the fourth row ticked.
       const Numaralama::Yukleme y = Numaralama::AyYukle(d.BordroDb, 3);
       return [d, y] {
         Module_EkDers::EkDersKisisi kisi;
         kisi.PersonelNo = 4;
         kisi.AdSoyad = QStringLiteral("AD4 SOYAD4");
         return Module_EkDers::HaftalikProgramlariAktar(d.BordroDb, y, 3, ekDersAyi(d.yil()), {kisi}, {}).gecilenler.join(u'\n');
       };
     }},
    {"EkDersExcelKaydi",
     [](const Donem& d) -> Kayit {
       // The workbook's row of AD4, matched when it was read, stored at "Kaydet".
       Module_EkDers::ExcelSatiri satir;
       satir.ExcelSatirNo = 4;
       satir.Adi = QStringLiteral("AD4");
       satir.Soyadi = QStringLiteral("SOYAD4");
       const Module_EkDers::PersonelEslestirici::Sonuc bulunan =
           Module_EkDers::PersonelEslestirici(d.BordroDb, 3).bul(satir.Adi, satir.Soyadi);
       satir.No = bulunan.No;
       satir.Kisi = bulunan.Kisi;
       satir.Toplamlar = {5, 0, 0};
       satir.Toplam = 5;
       return [d, satir] {
         const std::vector<Module_EkDers::ExcelGirisi> girisler{{0, 0, QStringLiteral("GN"), 4, 5}};
         Module_EkDers::ExcelSatiriniKaydet(d.BordroDb, d, ekDersAyi(d.yil()), girisler, satir);
         return QString();
       };
     }},
    {"TerfiSilme",
     [](const Donem& d) -> Kayit {
       // "Terfi Sil" on the fourth row of the promotion screen's list: the results of the month
       // and year of that number and its marks.
       mvx::test::Fikstur(d.BordroDb).execute(QStringLiteral("UPDATE Personel_Terfii SET Per_Yil = ?"), {d.CalismaYili.trimmed()});
       const Numaralama::Yukleme y = Numaralama::AyYukle(d.BordroDb, 3);
       return [d, y] { return Terfi::TerfileriSil(d, y, {4}).metin(); };
     }},
    {"TerfiHesabi",
     [](const Donem& d) -> Kayit {
       // The promotion run of the fourth row ticked: it replaces that number's results of the
       // month and year and rewrites its marks.
       mvx::test::Fikstur(d.BordroDb).execute(QStringLiteral("UPDATE Personel_Terfii SET Per_Yil = ?"), {d.CalismaYili.trimmed()});
       const Numaralama::Yukleme y = Numaralama::AyYukle(d.BordroDb, 3);
       return [d, y] {
         Terfi::HesapIstegi i;
         i.kisiler << Terfi::HesapKisisi{4, QStringLiteral("AD4 SOYAD4"), 0, Para()};
         i.yukleme = y;
         mvx::liste::KayitliIlerleme ilerleme;
         return Terfi::CmdHesaplat(d, i, ilerleme).metin();
       };
     }},
    {"SonucDuzeltmeleri",
     // The results screen's corrections of a month's result, the person as the screen read him.
     [](const Donem& d) -> Kayit {
       const Numaralama::Yukleme y = Numaralama::Kimlikle({*Cakisma::KisiOku(d.BordroDb, 4, 3)});
       return [d, y] {
         HesapSonuclari::Duzeltme duzeltme;
         duzeltme.kutular.kazanc[0] = Para(4321);  // the net the boxes make
         HesapSonuclari::DuzeltmeleriKaydet(d, QStringLiteral("Personel_Aylik_Hesap"), y, 4, 3, duzeltme, true);
         return QString();
       };
     }},
    {"SgkHesapKontroluNedenleri",
     // "SGK Hesap Kontrolü": the grid's missing-day reasons of its fourth row.
     [](const Donem& d) -> Kayit {
       auto g = std::make_shared<mvx::grid::Sheet>(1, Bildirge::kSgkSutunSayisi);
       const Cakisma::Kisi k = *Cakisma::KisiOku(d.BordroDb, 4, 3);
       g->setText(1, Bildirge::Sutun::No, QStringLiteral("4"));
       g->setText(1, Bildirge::Sutun::TcKimlikNo, k.tcKimlikNo);
       g->setText(1, Bildirge::Sutun::Adi, k.ad);
       g->setText(1, Bildirge::Sutun::Soyadi, k.soyad);
       g->setText(1, Bildirge::Sutun::KurumNo, QStringLiteral("1"));
       g->setText(1, Bildirge::Sutun::EksikGunNedeni, QStringLiteral("01"));
       return [d, g] {
         mvx::liste::KayitliIlerleme ilerleme;
         const Bildirge::KayitSonucu s =
             Bildirge::Personel_Kaydet(d, Bildirge::KayitTuru::Bilgi, true, *g, {}, nullptr, ilerleme);
         return (s.hatalar + s.gecilenler).join(u'\n');
       };
     }},
    {"SgkHesapKontroluPaneli",
     // The panel's premium shares of the fourth row ("ONAYLIYORSANIZ KAYDEDİN").
     [](const Donem& d) -> Kayit {
       auto g = std::make_shared<mvx::grid::Sheet>(1, Bildirge::kSgkSutunSayisi);
       const Cakisma::Kisi k = *Cakisma::KisiOku(d.BordroDb, 4, 3);
       g->setText(1, Bildirge::Sutun::No, QStringLiteral("4"));
       g->setText(1, Bildirge::Sutun::TcKimlikNo, k.tcKimlikNo);
       g->setText(1, Bildirge::Sutun::Adi, k.ad);
       g->setText(1, Bildirge::Sutun::Soyadi, k.soyad);
       g->setText(1, Bildirge::Sutun::KurumNo, QStringLiteral("1"));
       auto panel = std::make_shared<Bildirge::PersonelHesaplari>();
       panel->satir = 1;
       panel->kurumNo = 1;
       panel->kisiNo = 4;
       panel->kaynak[1] = true;
       panel->yeni[1][2] = Para::fromDoubleBankers(-0.01);
       return [d, g, panel] {
         mvx::liste::KayitliIlerleme ilerleme;
         const Bildirge::KayitSonucu s =
             Bildirge::Personel_Kaydet(d, Bildirge::KayitTuru::Hesap, true, *g, {}, panel.get(), ilerleme);
         return (s.hatalar + s.gecilenler).join(u'\n');
       };
     }},
    {"IcraDosyasiSilme",
     // "Seçili İcra Bilgilerini Sil" on the garnishment entry of the fourth person.
     [](const Donem& d) -> Kayit {
       const std::optional<Cakisma::Kisi> k = Cakisma::KisiOku(d.BordroDb, 4, 3);
       return [d, k] {
         Icra::Sil(d.BordroDb, k, 4, 3, {1});
         return QString();
       };
     }},
    {"PersonelResmi",
     // The personnel entry's photo of the fourth person (a file named by his number).
     [](const Donem& d) -> Kayit {
       const Cakisma::Kisi k = *Cakisma::KisiOku(d.BordroDb, 4, 3);
       const QString resim = d.ProgramYolu + QStringLiteral("/yeni.png");
       QImage(4, 4, QImage::Format_RGB32).save(resim);
       return [d, k, resim] {
         Personel::ResimKaydet(d, k, resim);
         return QString();
       };
     }},
    {"TopluBesGirisi",
     [](const Donem& d) -> Kayit {
       const Cakisma::Kisi k = *Cakisma::KisiOku(d.BordroDb, 4, 3);
       return [d, k] {
         return BesKisileri::Kaydet(d, {{4, 1, k.tcKimlikNo, k.adSoyad()}}).yazilamayanlar.join(u'\n');
       };
     }},
    {"DevamsizlikGirisi",
     [](const Donem& d) -> Kayit {
       const Cakisma::Kisi k = *Cakisma::KisiOku(d.BordroDb, 4, 3);
       auto g = std::make_shared<mvx::grid::Sheet>(1, Devamsizlik::sGrup);
       Devamsizlik::TabloyuDoldur(*g, {{4, k.adSoyad(), k.tcKimlikNo, QString(31, u' ')}});
       return [d, g] { return Devamsizlik::DevamsizlikKaydet(d, *g).yazilamayanlar.join(u'\n'); };
     }},
    {"HizliGiris",
     [](const Donem& d) -> Kayit {
       const Cakisma::Kisi k = *Cakisma::KisiOku(d.BordroDb, 4, 3);
       return [d, k] {
         return HizliGiris::Kaydet(d, HizliGiris::SicilAlanlari()[3], {{4, QStringLiteral("12345"), k.adSoyad()}})
             .yazilamayanlar.join(u'\n');
       };
     }},
    // The lists that act on the persons they show write nothing: what they make (a bank list, its
    // file, a spending order) must not be the holder's of the number now either.
    {"BankaListesi",
     [](const Donem& d) -> Kayit {
       // "Banka Listesi/Disketi Hazırlama" open with every person ticked; "Seçilen İşlemleri Başlat".
       mvx::test::Fikstur(d.BordroDb).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ucretli = 0"));
       auto l = std::make_shared<Banka::BankaListesi>();
       l->secenekler() = Banka::BankaListesiSecenekleri::varsayilan(d);
       l->donemiYukle(d);
       l->personelDoldur(d);
       return [d, l] {
         l->kurumBilgisiniSifirla();
         l->bilgiHazirla(d);
         return QString();
       };
     }},
    {"HarcamaTalimati",
     [](const Donem& d) -> Kayit {
       // The spending order of the salary, group 1 listed with every person ticked; "HESAPLA".
       mvx::test::Fikstur(d.BordroDb).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ucretli = 0"));
       auto t = std::make_shared<Harcama::HarcamaTalimati>(d, QDate(2026, 3, 31));
       t->isaretle(Harcama::Tur::Maas, true);
       t->isaretle(Harcama::Tur::EkDers, false);
       t->grupSec(1, true);
       return [t] {
         t->CMD_HESAPLA_Click();
         return QString();
       };
     }},
};

enum class Kaydirma { KayitIptali, GeriYukleme };

class NumaraKaymasiTest : public TopluOrtami,
                          public ::testing::WithParamInterface<std::tuple<Yazar, Kaydirma>> {
 protected:
  void SetUp() override {
    TopluOrtami::SetUp();
    for (int no = 1; no <= 5; ++no) kisiEkle(bordro(), no, {1, 2, 3});
    Personel::AkrabalariKaydet(bordro(), Numaralama::Yukle(bordro()), 4, {akraba(QStringLiteral("DORDUN"))});
    Personel::AkrabalariKaydet(bordro(), Numaralama::Yukle(bordro()), 5, {akraba(QStringLiteral("BESIN"))});
  }

  // The other program cancels person 2 (AD2): AD3, AD4, AD5 move up to 2, 3, 4.
  void baskasiIptalEder() {
    BaskaKullanici baska(bordro());
    Donem d = durum().donem;
    d.BordroDb = baska.db();
    mvx::liste::KayitliIlerleme ilerleme;
    Toplu::PersonelleriIptalEt(d, {{2}, {1, 2, 3, 4, 5}, {}, {}, Numaralama::AyYukle(baska.db(), 3)}, ilerleme);
  }

  // The other program restores a backup taken when person 2 was already gone (made here from a copy
  // of the database as loaded: the same generation, the numbers moved).
  void baskasiGeriYukler() {
    const QString yedek = klasor() + QStringLiteral("/yedek_BORDRO.MDB");
    ASSERT_TRUE(QFile::copy(bordro().filePath(), yedek));
    {
      db::ScopedDatabase y(QStringLiteral("yedek"), yedek, db::OpenMode::ReadWrite);
      mvx::test::FiksturKapsami fikstur(y.db());
      db::UnitOfWork is(y.db());
      for (const Sema::KisiTablosu& t : Sema::VarOlanKisiTablolari(y.db()))
        y.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2 = 2").arg(db::quoteIdentifier(t.tablo), db::quoteIdentifier(t.anahtar)));
      mvx::liste::KayitliIlerleme ilerleme;
      Toplu::SiraNoDuzenle(y.db(), {1, 3, 4, 5}, ilerleme);
      is.commit();
    }
    Numaralama::GeriYuklemedenOnce(yedek, bordro().filePath());
    Yedek::VeritabaniniUzerineYaz(yedek, bordro().filePath());
  }
};

TEST_P(NumaraKaymasiTest, AWriteAfterTheNumbersMovedLandsOnNobodyAndNamesThePerson) {
  const auto& [yazar, kaydirma] = GetParam();
  const Kayit kaydet = yazar.yukle(durum().donem);  // AD4 is number 4 on the screen
  if (kaydirma == Kaydirma::KayitIptali)
    baskasiIptalEder();
  else
    baskasiGeriYukler();
  ASSERT_EQ(ayinKisileri(bordro(), 3), (QStringList{"1:AD1", "2:AD3", "3:AD4", "4:AD5"}));
  const QString sonra = veritabaniDokumu(bordro());
  const QString soylenen = hataMetni(kaydet);
  // AD5, who holds number 4 now, keeps everything; so does everybody else.
  EXPECT_EQ(veritabaniDokumu(bordro()), sonra);
  EXPECT_EQ(ayinKisileri(bordro(), 3), (QStringList{"1:AD1", "2:AD3", "3:AD4", "4:AD5"}));
  // The officer is told whose row moved and where he is now (or, for a write that carried the
  // numbering alone, that the numbers moved).
  if (yazar.kisiyiAdlandirir)
    EXPECT_TRUE(soylenen.contains(QStringLiteral("4 - AD4 SOYAD4: şimdi 3 numarada"))) << soylenen.toStdString();
  else
    EXPECT_TRUE(soylenen.startsWith(QStringLiteral("Personel numaraları siz bu bilgileri ekrana getirdikten sonra")))
        << soylenen.toStdString();
}

// The refusal reaches the officer from the screen's command as a warning that says how to go on,
// never as the unexpected-error box that offers to end the program; a bulk writer that passed the
// person over says so in its own note and shows no box here.
TEST_P(NumaraKaymasiTest, ARefusalReachesTheOfficerAsAWarningNeverAsAnUnexpectedError) {
  const auto& [yazar, kaydirma] = GetParam();
  const Kayit kaydet = yazar.yukle(durum().donem);
  if (kaydirma == Kaydirma::KayitIptali)
    baskasiIptalEder();
  else
    baskasiGeriYukler();
  answers().answer(mvx::ui::Answer::Ok);
  const bool yazildi = Komut::Calistir(QStringLiteral("frmDeneme:Kaydet"), [&] { kaydet(); },
                                       Komut::HataDavranisi::DevamEdilebilir);
  if (yazildi) {
    EXPECT_TRUE(answers().messages().empty());
    answers().clear();
    return;
  }
  ASSERT_EQ(answers().messages().size(), 1u);
  const mvx::ui::MessageRequest& kutu = answers().messages().front().request;
  EXPECT_EQ(kutu.title, QStringLiteral("Uyarı"));
  EXPECT_FALSE(kutu.text.contains(QStringLiteral("Beklenmeyen Hata"))) << kutu.text.toStdString();
  EXPECT_TRUE(kutu.text.contains(QStringLiteral("Personel numaraları siz bu bilgileri ekrana getirdikten sonra")))
      << kutu.text.toStdString();
  EXPECT_TRUE(answers().programEnds().empty());
}

INSTANTIATE_TEST_SUITE_P(
    HerYazar, NumaraKaymasiTest,
    ::testing::Combine(::testing::ValuesIn(kYazarlar), ::testing::Values(Kaydirma::KayitIptali, Kaydirma::GeriYukleme)),
    [](const auto& i) {
      return std::string(std::get<0>(i.param).ad) +
             (std::get<1>(i.param) == Kaydirma::KayitIptali ? "_KayitIptali" : "_GeriYukleme");
    });

// A list that acts on the persons it shows (the bank list, the spending order) after another
// program renumbered the persons (AD4 and AD5 swap 4 and 5): nothing is made for the holder of the
// number now, and the officer is told where AD4 is.
class ListeNumaraDuzenlemesi : public NumaraKaymasiTest {};

TEST_P(ListeNumaraDuzenlemesi, AListAfterARenumberingMakesNothingForTheNumbersHolder) {
  const Yazar& yazar = std::get<0>(GetParam());
  const Kayit yap = yazar.yukle(durum().donem);
  {
    BaskaKullanici baska(bordro());
    Donem d = durum().donem;
    d.BordroDb = baska.db();
    mvx::liste::KayitliIlerleme ilerleme;
    Toplu::PersonelNumaralariniDuzenle(d, {{1, 2, 3, 5, 4}, {}, {}, Numaralama::AyYukle(baska.db(), 3)}, ilerleme);
  }
  ASSERT_EQ(ayinKisileri(bordro(), 3), (QStringList{"1:AD1", "2:AD2", "3:AD3", "4:AD5", "5:AD4"}));
  const QString once = veritabaniDokumu(bordro());
  const QString soylenen = hataMetni(yap);
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
  EXPECT_TRUE(soylenen.contains(QStringLiteral("4 - AD4 SOYAD4: şimdi 5 numarada"))) << soylenen.toStdString();
  EXPECT_TRUE(soylenen.contains(QStringLiteral("Liste hazırlanmadı"))) << soylenen.toStdString();
}

INSTANTIATE_TEST_SUITE_P(IkiListe, ListeNumaraDuzenlemesi,
                         ::testing::Combine(::testing::Values(kYazarlar[std::size(kYazarlar) - 2],
                                                              kYazarlar[std::size(kYazarlar) - 1]),
                                            ::testing::Values(Kaydirma::KayitIptali)),
                         [](const auto& i) { return std::string(std::get<0>(i.param).ad); });

// A bulk operation that has read its month inside its unit of work sorts its list against that
// read: the same persons kept and the same persons passed over, named as they are now, as when
// every listed person is read on his own.
class AyinListesi : public NumaraKaymasiTest {};

TEST_P(AyinListesi, AListSortedAgainstTheMonthAsReadKeepsAndPassesOverTheSamePersons) {
  const Kaydirma kaydirma = std::get<1>(GetParam());
  Numaralama::Yukleme listelenen = Numaralama::AyYukle(bordro(), 3);
  listelenen.kisiler << Cakisma::KisiYap(9, 2, {}, QStringLiteral("AD9"), QStringLiteral("SOYAD9"));  // another month
  if (kaydirma == Kaydirma::KayitIptali)
    baskasiIptalEder();
  else
    baskasiGeriYukler();
  const QList<qint32> nolar{1, 2, 3, 4, 5, 7, 9};
  db::UnitOfWork is(bordro());
  const Numaralama::Yukleme simdiki = Numaralama::AyYukle(bordro(), 3);
  const Numaralama::Secilenler tek = Numaralama::ListeDenetle(bordro(), listelenen, nolar);
  const Numaralama::Secilenler ayin = Numaralama::ListeDenetle(bordro(), listelenen, nolar, simdiki, 3);
  EXPECT_EQ(ayin.numaralar, tek.numaralar);
  EXPECT_EQ(ayin.adlar(), tek.adlar());
  EXPECT_EQ(ayin.gecilenMetinleri(), tek.gecilenMetinleri());
  // AD1 kept; AD2 gone; AD3, AD4, AD5 moved up; 7 listed without a person; 9 of another month.
  EXPECT_EQ(ayin.numaralar, (QList<qint32>{1}));
  EXPECT_TRUE(ayin.gecilenMetinleri().contains(QStringLiteral("4 - AD4 SOYAD4: şimdi 3 numarada")))
      << ayin.gecilenMetinleri().join(u'\n').toStdString();
  EXPECT_EQ(ayin.gecilenler.size(), 6);
}

INSTANTIATE_TEST_SUITE_P(IkiKaydirma, AyinListesi,
                         ::testing::Combine(::testing::Values(kYazarlar[0]),
                                            ::testing::Values(Kaydirma::KayitIptali, Kaydirma::GeriYukleme)),
                         [](const auto& i) {
                           return std::string(std::get<1>(i.param) == Kaydirma::KayitIptali ? "KayitIptali"
                                                                                             : "GeriYukleme");
                         });

// A screen that loads the person it shows again by number after the numbers moved: it finds him
// first. AD1 is still at 1; AD4 is followed to 3; AD2 is gone and named, nothing is loaded for him.
// Numbers that move between the search and the load (the other program cancels in between) are seen
// by the load's holder: he is searched for and loaded again at his number then.
class EkrandakiKisi : public NumaraKaymasiTest {
 protected:
  // The numbers the screen's load was given are kept in `yuklenen`.
  Numaralama::KisiYeri yenidenYukle(const Cakisma::Kisi& kisi, QList<qint32>& yuklenen) {
    return Numaralama::KisiyiYenidenYukle(bordro(), kisi, [&](qint32 no) {
      yuklenen << no;
      return Numaralama::KisiYukle(bordro(), no, 3);
    });
  }
};

TEST_P(EkrandakiKisi, IsFollowedToHisNumberOrNamedAsGoneNeverTakenForTheNumbersHolder) {
  const Kaydirma kaydirma = std::get<1>(GetParam());
  const Cakisma::Kisi ad1 = *Cakisma::KisiOku(bordro(), 1, 3), ad2 = *Cakisma::KisiOku(bordro(), 2, 3),
                      ad4 = *Cakisma::KisiOku(bordro(), 4, 3);
  if (kaydirma == Kaydirma::KayitIptali)
    baskasiIptalEder();
  else
    baskasiGeriYukler();
  QList<qint32> yuklenen;
  Numaralama::KisiYeri yer = yenidenYukle(ad1, yuklenen);
  EXPECT_EQ(yer.no, 1);
  EXPECT_FALSE(yer.kaydi());
  yer = yenidenYukle(ad4, yuklenen);
  EXPECT_EQ(yer.no, 3);
  ASSERT_TRUE(yer.kaydi());
  EXPECT_EQ(yer.kayan->metin(), QStringLiteral("4 - AD4 SOYAD4: şimdi 3 numarada"));
  EXPECT_TRUE(yer.yokMetni().isEmpty());
  yer = yenidenYukle(ad2, yuklenen);
  EXPECT_FALSE(yer.no);
  EXPECT_TRUE(yer.yokMetni().contains(
      QStringLiteral("2 - AD2 SOYAD2: bu ayda artık kayıtlı değil; 2 numara şimdi AD3 SOYAD3 personelinin")))
      << yer.yokMetni().toStdString();
  EXPECT_EQ(yuklenen, (QList<qint32>{1, 3}));  // nothing loaded for AD2
  // A bare number (nothing to know the person by) is its holder.
  EXPECT_EQ(Numaralama::KisiYeriBul(bordro(), Cakisma::Kisi{4, 3, {}, {}, {}}).no, 4);
}

TEST_P(EkrandakiKisi, AMoveBetweenTheSearchAndTheLoadIsSeenAndHeIsLoadedAgainWhereHeIsThen) {
  const Kaydirma kaydirma = std::get<1>(GetParam());
  const Cakisma::Kisi ad4 = *Cakisma::KisiOku(bordro(), 4, 3);
  QList<qint32> yuklenen;
  const Numaralama::KisiYeri yer = Numaralama::KisiyiYenidenYukle(bordro(), ad4, [&](qint32 no) {
    yuklenen << no;
    if (yuklenen.size() == 1) {  // the other program moves the numbers right after the search
      if (kaydirma == Kaydirma::KayitIptali)
        baskasiIptalEder();
      else
        baskasiGeriYukler();
    }
    return Numaralama::KisiYukle(bordro(), no, 3);  // the first load reads after the move: AD5's
  });
  EXPECT_EQ(yuklenen, (QList<qint32>{4, 3}));
  EXPECT_EQ(yer.no, 3);
  ASSERT_TRUE(yer.kaydi());
  EXPECT_EQ(yer.kayan->metin(), QStringLiteral("4 - AD4 SOYAD4: şimdi 3 numarada"));
}

INSTANTIATE_TEST_SUITE_P(IkiKaydirma, EkrandakiKisi,
                         ::testing::Combine(::testing::Values(kYazarlar[0]),
                                            ::testing::Values(Kaydirma::KayitIptali, Kaydirma::GeriYukleme)),
                         [](const auto& i) {
                           return std::string(std::get<1>(i.param) == Kaydirma::KayitIptali ? "KayitIptali"
                                                                                             : "GeriYukleme");
                         });

// The difference run's set-up deletes the old results of the persons not ticked: the ticked
// persons as listed keep theirs wherever their numbers are now, and the holder of a ticked
// person's old number is not kept for him.
class FarkEskiSonuclari : public NumaraKaymasiTest {};

TEST_P(FarkEskiSonuclari, KeepTheTickedPersonsNotTheTickedNumbers) {
  const Kaydirma kaydirma = std::get<1>(GetParam());
  {
    mvx::test::FiksturKapsami fikstur(bordro());
    for (int no = 1; no <= 5; ++no)
      tabloyaSatirEkle(bordro(), "Personel_Aylik_Hesap", {{"Per_Sira_No", no}, {"Per_Ay", 13}, {"Per_Net", no}});
  }
  // The officer ticks AD4 (number 4) for the run; the others' old results are to go.
  FarkMaas::KurulumIstegi istek;
  istek.farkNo = 1;
  istek.esasAy = 3;
  istek.gun = 10;
  istek.eskiHesaplarinKalacaklari = QList<qint32>{4};
  istek.yukleme = Numaralama::AyYukle(bordro(), 3);
  if (kaydirma == Kaydirma::KayitIptali)
    baskasiIptalEder();
  else
    baskasiGeriYukler();
  FarkMaas::FarkHazirla(durum().donem, istek);
  QStringList kalan;
  for (db::Cursor c = bordro().query(
           QStringLiteral("SELECT Per_Sira_No, Per_Net FROM Personel_Aylik_Hesap WHERE Per_Ay = 13 ORDER BY Per_Sira_No"));
       c.next();)
    kalan << QStringLiteral("%1:%2").arg(c.value(0).toInt()).arg(c.value(1).toInt());
  // AD4's old result (net 4) stays at his number now, 3; AD5's (net 5, number 4 now) goes.
  EXPECT_EQ(kalan, QStringList{QStringLiteral("3:4")});
}

INSTANTIATE_TEST_SUITE_P(IkiKaydirma, FarkEskiSonuclari,
                         ::testing::Combine(::testing::Values(kYazarlar[0]),
                                            ::testing::Values(Kaydirma::KayitIptali, Kaydirma::GeriYukleme)),
                         [](const auto& i) {
                           return std::string(std::get<1>(i.param) == Kaydirma::KayitIptali ? "KayitIptali"
                                                                                             : "GeriYukleme");
                         });

// Namesakes without identity numbers: a name proves who someone is only where it is unique in the
// month. ALİ VELİ is number 2 and number 3, neither with an identity number; the relatives screen
// loaded number 2; the other program cancels number 2, so the other ALİ VELİ holds 2 now. The save
// is refused and says why; his namesake's relatives stay.
class Adaslar : public NumaraKaymasiTest {};

TEST_P(Adaslar, ANameHeldByTwoPersonsWithoutIdentityNumbersProvesNothing) {
  const Kaydirma kaydirma = std::get<1>(GetParam());
  Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ad = 'ALİ', Per_Soyad = 'VELİ', "
                                           "Per_TcKimlikNo = NULL WHERE Per_Sira_No IN (2, 3)"));
  const Numaralama::Yukleme y = Numaralama::KisiYukle(bordro(), 2, 3);
  if (kaydirma == Kaydirma::KayitIptali)
    baskasiIptalEder();
  else
    baskasiGeriYukler();
  const QString once = veritabaniDokumu(bordro());
  const QString soylenen = hataMetni([&] {
    Personel::AkrabalariKaydet(bordro(), y, 2, {akraba(QStringLiteral("COCUK"))});
    return QString();
  });
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
  EXPECT_TRUE(soylenen.contains(QStringLiteral("2 - ALİ VELİ: bu ayda aynı adı taşıyan başka personel de var ve TC "
                                               "kimlik numarası kayıtlı değil")))
      << soylenen.toStdString();
  // With nothing moved the same save is his (the numbers are where they were loaded).
}

INSTANTIATE_TEST_SUITE_P(IkiKaydirma, Adaslar,
                         ::testing::Combine(::testing::Values(kYazarlar[0]),
                                            ::testing::Values(Kaydirma::KayitIptali, Kaydirma::GeriYukleme)),
                         [](const auto& i) {
                           return std::string(std::get<1>(i.param) == Kaydirma::KayitIptali ? "KayitIptali"
                                                                                             : "GeriYukleme");
                         });

// A number kept as a value outside the person-keyed tables (the month's paymaster) follows its
// person through every mover: AD4 is the paymaster; the other program's cancellation of AD2 moves
// him to 3, a renumbering that puts him first to 1, the year-end (AD2 left in November) to 3;
// cancelled or transferred himself, he is nobody's paymaster any more (0), never the next holder
// of his number.
enum class Tasiyan { BaskasininIptali, KendiIptali, Duzenleme, Aktarim, YilSonu };

class MutemetNumarasi : public TopluOrtami, public ::testing::WithParamInterface<std::tuple<const char*, Tasiyan, int>> {
 protected:
  static qint32 mutemet(const db::Database& db, int ay) {
    return qint32(db.lookup(QStringLiteral("SELECT Sb_MutemetPersonelNo FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay})
                      .toDouble());
  }
};

TEST_P(MutemetNumarasi, FollowsHisPersonOrBecomesNobodysNeverTheNextHolders) {
  const auto& [ad, tasiyan, beklenen] = GetParam();
  for (int no = 1; no <= 5; ++no) kisiEkle(bordro(), no, {3, 12});
  Fikstur(bordro()).execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_MutemetPersonelNo = 4"));
  ASSERT_EQ(mutemet(bordro(), 3), 4);
  mvx::liste::KayitliIlerleme ilerleme;
  const Donem& d = durum().donem;
  switch (tasiyan) {
    case Tasiyan::BaskasininIptali:
      Toplu::PersonelleriIptalEt(d, {{2}, {1, 2, 3, 4, 5}, {}, {}, Numaralama::AyYukle(bordro(), 3)}, ilerleme);
      break;
    case Tasiyan::KendiIptali:
      Toplu::PersonelleriIptalEt(d, {{4}, {1, 2, 3, 4, 5}, {}, {}, Numaralama::AyYukle(bordro(), 3)}, ilerleme);
      break;
    case Tasiyan::Duzenleme:
      Toplu::PersonelNumaralariniDuzenle(d, {{4, 1, 2, 3, 5}, {}, {}, Numaralama::AyYukle(bordro(), 3)}, ilerleme);
      break;
    case Tasiyan::Aktarim: {
      Toplu::AktarimIstegi i;
      i.hedefKurum = {2, QStringLiteral("İKİNCİ OKUL")};
      i.hedefYolu = Toplu::HedefHazirla(d, {2, QStringLiteral("İKİNCİ OKUL")});
      i.aktarilacak = {4};
      i.sira = {1, 2, 3, 4, 5};
      i.yukleme = Numaralama::AyYukle(bordro(), 3);
      Toplu::PersonelleriAktar(d, i, ilerleme);
      break;
    }
    case Tasiyan::YilSonu: {
      // December: AD2 left on 10 November and is not carried; January numbers the others anew. The
      // new year's constants carry December's paymaster number, as the year-end copies them.
      Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Kadro_Durumu = '02', "
                                               "Per_Islem_Tarihi = '2026-11-10', Per_Ucretli = 0 "
                                               "WHERE Per_Sira_No = 2 AND Per_Ay = 12"));
      const QString yeniYol = klasor() + QStringLiteral("/yeni_BORDRO.MDB");
      ASSERT_TRUE(bordroKopyala(yeniYol));
      db::ScopedDatabase yeni(QStringLiteral("yeniYil"), yeniYol, db::OpenMode::ReadWrite);
      {
        FiksturKapsami f(yeni.db());
        for (const Sema::KisiTablosu& t : Sema::VarOlanKisiTablolari(yeni.db()))
          yeni.db().execute(QStringLiteral("DELETE FROM %1").arg(db::quoteIdentifier(t.tablo)));
        yeni.db().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_MutemetPersonelNo = 4 WHERE Sb_Ay = 1"));
      }
      Donem aralik = d;
      aralik.Ay = 12;
      {
        const Numaralama::YazmaTuru devir(yeni.db(), Numaralama::Birim::Devir);
        db::UnitOfWork is(yeni.db());
        Kapanis::PersonelBilgileriAktar(aralik, yeni.db(), kYil + 1, ilerleme);
        is.commit();
      }
      EXPECT_EQ(ayinKisileri(yeni.db(), 1), (QStringList{"1:AD1", "2:AD3", "3:AD4", "4:AD5"}));
      EXPECT_EQ(mutemet(yeni.db(), 1), beklenen);
      return;
    }
  }
  EXPECT_EQ(mutemet(bordro(), 3), beklenen) << ad;
  EXPECT_EQ(mutemet(bordro(), 12), beklenen) << ad;
  // Whoever holds the number now, the paymaster is AD4 or nobody.
  if (beklenen != 0) {
    EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Ad FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = 3"),
                              {beklenen})
                  .toString(),
              QStringLiteral("AD4"));
  }
}

INSTANTIATE_TEST_SUITE_P(HerTasiyan, MutemetNumarasi,
                         ::testing::Values(std::make_tuple("BaskasininIptali", Tasiyan::BaskasininIptali, 3),
                                           std::make_tuple("KendiIptali", Tasiyan::KendiIptali, 0),
                                           std::make_tuple("Duzenleme", Tasiyan::Duzenleme, 1),
                                           std::make_tuple("Aktarim", Tasiyan::Aktarim, 0),
                                           std::make_tuple("YilSonu", Tasiyan::YilSonu, 3)),
                         [](const auto& i) { return std::string(std::get<0>(i.param)); });

// The writers of the paymaster's number: the constants screen and the SGK constants screen loaded
// month 3 with AD4 as paymaster (number 4); then another program cancels AD2, so AD4 is 3 and the
// stored paymaster number 3 with him. Saving the number the screen shows (4, now AD5's) is refused
// naming AD4 where he is now, and the stored number stays his; with nothing moved the same save is
// written; a save that leaves the paymaster out is written whatever moved; a bare write of the
// number outside a checked unit is refused by the database layer.
enum class MutemetEkrani { Sabitler, SgkSabitleri };

class MutemetYazimi : public TopluOrtami, public ::testing::WithParamInterface<std::tuple<MutemetEkrani, bool>> {
 protected:
  qint32 mutemet() const {
    return qint32(bordro().lookup(QStringLiteral("SELECT Sb_MutemetPersonelNo FROM Sabit_Bilgiler WHERE Sb_Ay = 3"))
                      .toDouble());
  }
  QString itaUnvani() const {
    return bordro().lookup(QStringLiteral("SELECT Sb_Ita_Unvani FROM Sabit_Bilgiler WHERE Sb_Ay = 3")).toString();
  }
  // The screen's save of month 3 as loaded in `yuklenen`, with the paymaster number `no` in its box
  // (written when `mutemetDahil`) and a title typed beside it.
  void kaydet(MutemetEkrani ekran, const Sabitler::AyGorunumu& yuklenen, qint32 no, bool mutemetDahil) {
    Sabitler::SabitBilgileri kayit = *yuklenen.satir;
    kayit.Sb_MutemetPersonelNo = Para(no);
    kayit.Sb_Ita_Unvani = QStringLiteral("YENİ UNVAN");
    QStringList sutunlar{QStringLiteral("Sb_Ita_Unvani")};
    if (mutemetDahil) sutunlar << QStringLiteral("Sb_MutemetPersonelNo");
    const Numaralama::Yukleme mutemetYuklemesi = Sabitler::MutemetYuklemesi(bordro(), no, 3, yuklenen.mutemet);
    if (ekran == MutemetEkrani::Sabitler) {
      Sabitler::AySabitleri d;
      d.kayit = kayit;
      d.sutunlar = sutunlar;
      d.mutemet = mutemetYuklemesi;
      Sabitler::AySabitleriniKaydet(bordro(), durum().SabitDb, durum().AktifKurumNo, 3, d);
    } else {
      Katsayi::KatsayiKaydi k;
      k.kayit = kayit;
      k.sutunlar = sutunlar;
      k.mutemet = mutemetYuklemesi;
      Katsayi::AyaYaz(bordro(), 3, k);
    }
  }
};

TEST_P(MutemetYazimi, TheNumberShownIsWrittenOnlyWhileItsPersonHoldsIt) {
  const auto& [ekran, kaydi] = GetParam();
  for (int no = 1; no <= 5; ++no) kisiEkle(bordro(), no, {3});
  Fikstur(bordro()).execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_MutemetPersonelNo = 4, Sb_Ita_Unvani = 'ESKİ'"));
  const Sabitler::AyGorunumu yuklenen = Sabitler::AyGorunumuOku(bordro(), durum().SabitDb, durum().AktifKurumNo, 3);
  ASSERT_EQ(yuklenen.mutemet.kisiler.size(), 1);
  if (kaydi) {
    mvx::liste::KayitliIlerleme ilerleme;
    Toplu::PersonelleriIptalEt(durum().donem, {{2}, {1, 2, 3, 4, 5}, {}, {}, Numaralama::AyYukle(bordro(), 3)},
                               ilerleme);
    ASSERT_EQ(mutemet(), 3);
    try {
      kaydet(ekran, yuklenen, 4, true);
      ADD_FAILURE() << "the paymaster's number was written after his person moved";
    } catch (const Numaralama::NumaraKaydi& e) {
      EXPECT_TRUE(e.mesaj().contains(QStringLiteral("4 - AD4")) && e.mesaj().contains(QStringLiteral("3 numarada")))
          << e.mesaj().toStdString();
    }
    EXPECT_EQ(mutemet(), 3);
    EXPECT_EQ(itaUnvani(), QStringLiteral("ESKİ"));  // nothing of the save was written
    // Without the paymaster the same save is written.
    kaydet(ekran, yuklenen, 4, false);
    EXPECT_EQ(itaUnvani(), QStringLiteral("YENİ UNVAN"));
    EXPECT_EQ(mutemet(), 3);
  } else {
    kaydet(ekran, yuklenen, 4, true);
    EXPECT_EQ(mutemet(), 4);
    EXPECT_EQ(itaUnvani(), QStringLiteral("YENİ UNVAN"));
    // Another person chosen in the box: whoever holds that number now.
    kaydet(ekran, yuklenen, 2, true);
    EXPECT_EQ(mutemet(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(IkiEkran, MutemetYazimi,
                         ::testing::Combine(::testing::Values(MutemetEkrani::Sabitler, MutemetEkrani::SgkSabitleri),
                                            ::testing::Bool()),
                         [](const auto& i) {
                           return std::string(std::get<0>(i.param) == MutemetEkrani::Sabitler ? "Sabitler"
                                                                                              : "SgkSabitleri") +
                                  (std::get<1>(i.param) ? "_BaskasininIptali" : "_KaymaYok");
                         });

// The paymaster's name on the signatures belongs to his person: AD4 is the paymaster of March. A
// cancellation of another person moves his number and keeps his name; his own cancellation takes
// both off, so no list is signed in the name of a person no longer in the institution.
TEST_F(TopluOrtami, ACancelledPaymastersNameLeavesTheSignaturesWithHisNumber) {
  for (int no = 1; no <= 5; ++no) kisiEkle(bordro(), no, {3});
  Fikstur(bordro()).execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_MutemetPersonelNo = 4, Sb_Mutemet_Adi = 'AD4', "
                                           "Sb_Mutemet_Soyadi = 'SOYAD4', Sb_Mutemet_Unvani = 'MUTEMET'"));
  const auto imza = [&] {
    return bordro()
        .lookup(QStringLiteral("SELECT Sb_MutemetPersonelNo || ':' || Sb_Mutemet_Adi || ':' || Sb_Mutemet_Soyadi || ':' || "
                               "Sb_Mutemet_Unvani FROM Sabit_Bilgiler WHERE Sb_Ay = 3"))
        .toString();
  };
  const auto iptal = [&](qint32 no) {
    mvx::liste::KayitliIlerleme ilerleme;
    QList<qint32> sira;
    for (const QString& k : ayinKisileri(bordro(), 3)) sira << k.section(u':', 0, 0).toInt();
    Toplu::PersonelleriIptalEt(durum().donem, {{no}, sira, {}, {}, Numaralama::AyYukle(bordro(), 3)}, ilerleme);
  };
  iptal(2);
  EXPECT_EQ(imza(), QStringLiteral("3:AD4:SOYAD4:MUTEMET"));
  EXPECT_EQ(ClsGenelParametreler(bordro(), 3).TxtMutemetAdi, QStringLiteral("AD4 SOYAD4"));
  iptal(3);
  EXPECT_EQ(imza(), QStringLiteral("0:::MUTEMET")) << "the title is the office's, the name was his";
  EXPECT_EQ(ClsGenelParametreler(bordro(), 3).TxtMutemetAdi.trimmed(), QString());  // the two parts, both empty
}

TEST_F(TopluOrtami, ABareWriteOfThePaymastersNumberIsRefusedByTheDatabaseLayer) {
  kisiEkle(bordro(), 1, {3});
  {
    BeklenenRet ret;
    EXPECT_THROW(bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_MutemetPersonelNo = 1 WHERE Sb_Ay = 3")),
                 db::UnguardedWrite);
    EXPECT_THROW(bordro().execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay) VALUES (13)")), db::UnguardedWrite);
  }
  // Its other columns are written by anyone, and the month's row added without the number names nobody.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Ita_Unvani = 'X' WHERE Sb_Ay = 3"));
  Sabitler::SabitBilgileri k;
  k.Sb_Ay = 13;
  k.Sb_MutemetPersonelNo = Para(1);
  EXPECT_TRUE(Sabitler::SabitBilgileriYaz(bordro(), k, {QStringLiteral("Sb_Ita_Unvani")}));
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT COALESCE(Sb_MutemetPersonelNo, 0) FROM Sabit_Bilgiler WHERE Sb_Ay = 13"))
                .toInt(),
            0);
}

// A correction of the results screen refused by the institution check: the program chose
// BİRİNCİ OKUL (1); another program cancels it, so İKİNCİ OKUL is 1 now. The save writes nothing and
// the officer gets a warning that says where the institution is and how to go on, never the
// unexpected-error box whose İptal ends the program.
TEST_F(TopluOrtami, AResultsCorrectionRefusedByTheInstitutionCheckIsAWarningThatSaysHowToGoOn) {
  kisiEkle(bordro(), 1, {3});
  Numaralama::KurumSecildi(durum().donem);
  {
    Numaralama::KurumBirimi is(sabit());
    sabit().execute(QStringLiteral("DELETE FROM Okullar WHERE OkulNo = 1"));
    sabit().execute(QStringLiteral("UPDATE Okullar SET OkulNo = OkulNo - 1"));
    Numaralama::Yukselt(sabit());
    is.commit();
  }
  const QString once = veritabaniDokumu(bordro());
  const Numaralama::Yukleme y = Numaralama::Kimlikle({*Cakisma::KisiOku(bordro(), 1, 3)});
  HesapSonuclari::Duzeltme duzeltme;
  duzeltme.kutular.kazanc[0] = Para(4321);
  answers().answer(mvx::ui::Answer::Ok);
  const bool yazildi = Komut::Calistir(QStringLiteral("Form_Per_Maas_Ayrinti:Cmd_Save_Click"), [&] {
    HesapSonuclari::DuzeltmeleriKaydet(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), y, 1, 3, duzeltme, true);
  }, Komut::HataDavranisi::DevamEdilebilir);
  EXPECT_FALSE(yazildi);
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
  ASSERT_EQ(answers().messages().size(), 1u);
  const mvx::ui::MessageRequest& kutu = answers().messages().front().request;
  EXPECT_EQ(kutu.title, QStringLiteral("Uyarı"));
  EXPECT_FALSE(kutu.text.contains(QStringLiteral("Beklenmeyen Hata"))) << kutu.text.toStdString();
  EXPECT_TRUE(kutu.text.contains(QStringLiteral("BİRİNCİ OKUL kurumu artık listede yok"))) << kutu.text.toStdString();
  EXPECT_TRUE(kutu.text.contains(QStringLiteral("Lütfen kurumu yeniden seçiniz"))) << kutu.text.toStdString();
  EXPECT_TRUE(answers().programEnds().empty());
}

// January is compared with the same person's December, whatever numbers the year-end gave: in
// December 1 AYŞE, 2 MEHMET (who left, net 500,00), 3 FATMA; in January 1 AYŞE, 2 FATMA; nobody's
// pay changed.
class OcakKarsilastirmasi : public TopluOrtami {
 protected:
  void SetUp() override {
    TopluOrtami::SetUp();
    const QString onceki = QStringLiteral("%1/1/%2").arg(klasor()).arg(kYil - 1);
    ASSERT_TRUE(QDir().mkpath(onceki));
    ASSERT_TRUE(bordroKopyala(onceki + QStringLiteral("/BORDRO.MDB")));
    db::ScopedDatabase a(QStringLiteral("oncekiYil"), onceki + QStringLiteral("/BORDRO.MDB"), db::OpenMode::ReadWrite);
    kisi(a.db(), 12, 1, "AYŞE", "12345678901", 1000);
    kisi(a.db(), 12, 2, "MEHMET", "23456789012", 500);
    kisi(a.db(), 12, 3, "FATMA", "34567890123", 2000);
    kisi(bordro(), 1, 1, "AYŞE", "12345678901", 1000);
    kisi(bordro(), 1, 2, "FATMA", "34567890123", 2000);
  }
  static void kisi(const db::Database& db, int ay, int no, const char* ad, const char* tc, int net) {
    tabloyaSatirEkle(db, "Personel_Genel", {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Ad", QString::fromUtf8(ad)},
                                             {"Per_Soyad", "DEMIR"}, {"Per_TcKimlikNo", tc}, {"Per_Gorev", "ÖĞRETMEN"}});
    tabloyaSatirEkle(db, "Personel_Aylik_Hesap", {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Net", net}});
  }
};

TEST_F(OcakKarsilastirmasi, TheScanAndOnePersonsComparisonReadTheSamePersonsDecember) {
  // The scan lists nobody: FATMA's December is her own (number 3 then), not MEHMET's.
  EXPECT_TRUE(MaasKarsilastirma::KurumPersonelleri(durum().donem, 1).isEmpty());
  const MaasKarsilastirma::KisiKayitlari k = MaasKarsilastirma::KisiKayitlariniOku(durum().donem, 2, 1);
  ASSERT_TRUE(k.P);
  EXPECT_EQ(k.P->metin(QStringLiteral("Per_Ad")), QStringLiteral("FATMA"));
  ASSERT_TRUE(k.RP);
  EXPECT_EQ(k.RP->tutar(QStringLiteral("Per_Net")), Para(2000));
  // A person new in January has no December: nothing is taken from the number's earlier holder.
  kisi(bordro(), 1, 3, "ZEYNEP", "45678901234", 700);
  const MaasKarsilastirma::KisiKayitlari yeni = MaasKarsilastirma::KisiKayitlariniOku(durum().donem, 3, 1);
  EXPECT_FALSE(yeni.P);
  EXPECT_FALSE(yeni.RP);
  EXPECT_EQ(MaasKarsilastirma::KurumPersonelleri(durum().donem, 1).size(), 1);
}

// What else January takes from December is the same person's too: the promotion codes of her
// December (FATMA's T, not MEHMET's K) and her cumulative income-tax base to the end of December
// (her 20.000,00, not MEHMET's 5.000,00).
TEST_F(OcakKarsilastirmasi, ThePromotionCodesAndTheCumulativeBaseOfDecemberAreTheSamePersons) {
  {
    db::ScopedDatabase a(QStringLiteral("oncekiYil"), QStringLiteral("%1/1/%2/BORDRO.MDB").arg(klasor()).arg(kYil - 1),
                         db::OpenMode::ReadWrite);
    FiksturKapsami f(a.db());
    for (const char* s : {"Per_TerfiiKodu TEXT(1)", "Per_Yil SHORT"})
      if (!db::columnExists(a.db(), QStringLiteral("Personel_Terfii"), QString::fromLatin1(s).section(u' ', 0, 0)))
        a.db().execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN %1").arg(QLatin1String(s)));
    for (const auto& [no, kod] : {std::pair{2, "K"}, std::pair{3, "T"}})
      tabloyaSatirEkle(a.db(), "Personel_Terfii",
                       {{"Per_Sira_No", no}, {"Per_Ay", 12}, {"Per_Yil", kYil - 1}, {"Per_TerfiiKodu", kod}});
    a.db().execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_AylikGVmatrahi = Per_Net * 10"));
  }
  const MaasKarsilastirma::OncekiAy aralik = MaasKarsilastirma::OncekiAy::bul(durum().donem, 1);
  ASSERT_TRUE(aralik.var());
  const MaasKarsilastirma::KisiKayitlari k = MaasKarsilastirma::KisiKayitlariniOku(durum().donem, 2, 1, aralik);
  EXPECT_EQ(k.terfiKodlari, QStringList{QStringLiteral("T")});
  EXPECT_TRUE(k.hatalar.isEmpty()) << k.hatalar.join(u'\n').toStdString();
  EXPECT_EQ(MaasKarsilastirma::DonemAramalari(durum().donem, 2, aralik).kumulatifMatrah(0), Para(20000));
}

// The yearly sums read each month's rows as their persons', never by the number alone: AD1 and
// AD2 (bases and pension figures of 101, 102, 103 and 201, 202, 203 in January to March) swapped
// numbers in February alone. Neither's February is added to the other: AD1's income-tax base is
// 101 + 103, AD2's 201 + 203 (as the engine's cumulative base counts them), and the pension
// transfer finds no February of either under the other's number.
class YillikToplamlar : public TopluOrtami {
 protected:
  void SetUp() override {
    TopluOrtami::SetUp();
    for (int no = 1; no <= 2; ++no) kisiEkle(bordro(), no, {1, 2, 3});
    FiksturKapsami f(bordro());
    bordro().execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_AylikGVmatrahi = Per_Net, "
                                    "Per_Emekli_Matrah = Per_Net, Per_EmekliKesenekDevlet = Per_Net"));
    for (const char* tablo : {"Personel_Genel", "Personel_Aylik_Hesap"})
      for (const auto& [eski, yeni] : {std::pair{1, 99}, std::pair{2, 1}, std::pair{99, 2}})
        bordro().execute(QStringLiteral("UPDATE %1 SET Per_Sira_No = ? WHERE Per_Sira_No = ? AND Per_Ay = 2")
                             .arg(QString::fromLatin1(tablo)),
                         {yeni, eski});
  }
};

TEST_F(YillikToplamlar, AMonthRenumberedAloneAddsNobodysFiguresToAnotherPerson) {
  GelirVergisiMatrahi::Kaynaklar yalnizMaas;
  yalnizMaas.fark = yalnizMaas.ekders = yalnizMaas.terfi = yalnizMaas.kistel = false;
  const QHash<qint32, Para> matrahlar = GelirVergisiMatrahi::Matrahlar(durum().donem, yalnizMaas);
  EXPECT_EQ(matrahlar.value(1), Para(204));
  EXPECT_EQ(matrahlar.value(2), Para(404));
  EXPECT_EQ(GelirVergisiMatrahi::MatrahGetir(durum().donem, 1, yalnizMaas), Para(204));

  const EmekliKesintileri::Toplayici toplayici(durum().donem, {});
  EXPECT_EQ(toplayici.ay(1, 1)[EmekliKesintileri::Matrah], Para(101));
  EXPECT_EQ(toplayici.ay(1, 2)[EmekliKesintileri::Matrah], Para());
  EXPECT_EQ(toplayici.ay(1, 2)[EmekliKesintileri::Devlet], Para());
  EXPECT_EQ(toplayici.ay(2, 2)[EmekliKesintileri::Matrah], Para());
  EXPECT_EQ(toplayici.ay(2, 3)[EmekliKesintileri::Matrah], Para(203));
}

// A result row of a month in which its number has no personnel row (the person then holding it
// cancelled, his result left behind) is nobody's, wherever the month lies among the number's
// months: AD1 without his January personnel row sums his March alone (103; February is AD2's), AD2
// keeps 201 + 203, and AD3, who came in March under a number whose January holder left a result
// of 301, keeps his 303; over every person as for one.
TEST_F(YillikToplamlar, AResultOfAMonthWithoutItsPersonnelRowIsNobodys) {
  kisiEkle(bordro(), 3, {1, 3});
  {
    FiksturKapsami f(bordro());
    bordro().execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No IN (1, 3) AND Per_Ay = 1"));
    bordro().execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_AylikGVmatrahi = Per_Net"));
  }
  GelirVergisiMatrahi::Kaynaklar yalnizMaas;
  yalnizMaas.fark = yalnizMaas.ekders = yalnizMaas.terfi = yalnizMaas.kistel = false;
  const QHash<qint32, Para> matrahlar = GelirVergisiMatrahi::Matrahlar(durum().donem, yalnizMaas);
  EXPECT_EQ(matrahlar.value(1), Para(103));
  EXPECT_EQ(matrahlar.value(2), Para(404));
  EXPECT_EQ(matrahlar.value(3), Para(303));
  for (qint32 no : {1, 2, 3})
    EXPECT_EQ(GelirVergisiMatrahi::MatrahGetir(durum().donem, no, yalnizMaas), matrahlar.value(no)) << no;
}

// The same two as namesakes without identity numbers (both ALİ VELİ): a name proves a person only
// where it is unique, so neither's January or February is taken for the other's (nor, unprovable,
// for his own): each sums his own month of the list alone, 103 and 203, never 101 + 202 + 103 as one
// person made of the two.
TEST_F(YillikToplamlar, TwoNamesakesWithoutIdentityNumbersAreNeverOnePerson) {
  Fikstur(bordro()).execute(
      QStringLiteral("UPDATE Personel_Genel SET Per_Ad = 'ALİ', Per_Soyad = 'VELİ', Per_TcKimlikNo = NULL"));
  GelirVergisiMatrahi::Kaynaklar yalnizMaas;
  yalnizMaas.fark = yalnizMaas.ekders = yalnizMaas.terfi = yalnizMaas.kistel = false;
  const QHash<qint32, Para> matrahlar = GelirVergisiMatrahi::Matrahlar(durum().donem, yalnizMaas);
  EXPECT_EQ(matrahlar.value(1), Para(103));
  EXPECT_EQ(matrahlar.value(2), Para(203));
  const EmekliKesintileri::Toplayici toplayici(durum().donem, {});
  EXPECT_EQ(toplayici.ay(1, 2)[EmekliKesintileri::Matrah], Para());
  EXPECT_EQ(toplayici.ay(2, 2)[EmekliKesintileri::Matrah], Para());
  EXPECT_EQ(toplayici.ay(1, 3)[EmekliKesintileri::Matrah], Para(103));
  // With their identity numbers each is his own again, whatever February's numbers.
  Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_TcKimlikNo = '1000000000' || "
                                           "CASE WHEN (Per_Sira_No = 1) = (Per_Ay <> 2) THEN '1' ELSE '2' END"));
  const QHash<qint32, Para> kimlikle = GelirVergisiMatrahi::Matrahlar(durum().donem, yalnizMaas);
  EXPECT_EQ(kimlikle.value(1), Para(204));
  EXPECT_EQ(kimlikle.value(2), Para(404));
}

// Nothing moved: the same writers write as before (the guard refuses only what moved).
class NumaraKaymasiYok : public TopluOrtami {};

TEST_F(NumaraKaymasiYok, APersonKeyedWriteWithNothingMovedIsWritten) {
  for (int no = 1; no <= 3; ++no) kisiEkle(bordro(), no, {1, 2, 3});
  const Numaralama::Yukleme y = Numaralama::KisiYukle(bordro(), 2, 3);
  Personel::AkrabalariKaydet(bordro(), y, 2, {akraba(QStringLiteral("COCUK"))});
  EXPECT_EQ(Personel::AkrabalariOku(bordro(), 2).size(), 1);
  QStringList gecilen;
  EXPECT_EQ(TopluPersonel::TarihleriKaydet(bordro(), Numaralama::AyYukle(bordro(), 3), 3,
                                           TopluPersonel::TarihTuru::IstenCikis, {{3, "10.03.2026", "3"}}, &gecilen),
            1);
  EXPECT_TRUE(gecilen.isEmpty());
  // A write that was never given what it loaded is refused.
  EXPECT_THROW(Personel::AkrabalariKaydet(bordro(), {}, 2, {}), Numaralama::NumaraKaydi);
}

// A person without an identity number is found by his name as the lists show it: in Turkish
// capitals or not, with blanks around or between its words; a second person of that name makes it
// prove nothing, however he is written.
TEST_F(NumaraKaymasiYok, APersonIsFoundByHisNameAsTheListsShowIt) {
  for (int no = 1; no <= 3; ++no) kisiEkle(bordro(), no, {1, 2, 3});
  Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ad = 'ŞİRİN ', Per_Soyad = 'IŞIK', "
                                           "Per_TcKimlikNo = NULL WHERE Per_Sira_No = 2"));
  const Cakisma::Kisi listede = Cakisma::KisiYap(2, 3, {}, QStringLiteral("Şirin"), QStringLiteral("Işık"));
  EXPECT_EQ(Numaralama::NeredeBul(bordro(), listede), 2);
  EXPECT_TRUE(Numaralama::KisiYukle(bordro(), 2, 3).kisiler.value(0).adTek);

  Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ad = 'şirin', Per_Soyad = ' ışık', "
                                           "Per_TcKimlikNo = NULL WHERE Per_Sira_No = 3"));
  EXPECT_EQ(Numaralama::NeredeBul(bordro(), listede), std::nullopt);
  EXPECT_FALSE(Numaralama::KisiYukle(bordro(), 2, 3).kisiler.value(0).adTek);
}

// A restore puts back a file whose generation may be the very one a screen loaded: the put-back
// raises it above both, so a write that carried only the generation is refused too.
TEST_F(NumaraKaymasiYok, ARestoreMovesTheGenerationPastBothFiles) {
  for (int no = 1; no <= 3; ++no) kisiEkle(bordro(), no, {1, 2, 3});
  const QString yedek = klasor() + QStringLiteral("/yedek_BORDRO.MDB");
  ASSERT_TRUE(QFile::copy(bordro().filePath(), yedek));
  const Numaralama::Yukleme y = Numaralama::Yukle(bordro());  // loaded at the backup's generation
  Numaralama::GeriYuklemedenOnce(yedek, bordro().filePath());
  Yedek::VeritabaniniUzerineYaz(yedek, bordro().filePath());
  EXPECT_GT(Numaralama::Kusak(bordro()), y.kusak);
  const QString once = veritabaniDokumu(bordro());
  EXPECT_THROW(Personel::AkrabalariKaydet(bordro(), y, 2, {akraba(QStringLiteral("COCUK"))}), Numaralama::NumaraKaydi);
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
  // Raising belongs inside the move's unit of work.
  EXPECT_THROW(Numaralama::Yukselt(bordro()), std::logic_error);
}

}  // namespace
}  // namespace mvx::test

namespace mvx::test {
namespace {

// Institutions that move under an open screen: the screen listed its institutions (number and
// name), another program cancels İKİNCİ OKUL (2), so every later institution moves down one
// number with its folder, and the screen acts. Whatever the screen does with the institutions it
// listed never reaches the file of the institution that holds the number now: the run, the mail,
// the transfer and the restore refuse by name and say where the institution is now.
class KurumKaymasi : public TopluOrtami {
 protected:
  static constexpr const char* kAdlar[] = {"BİRİNCİ OKUL", "İKİNCİ OKUL", "ÜÇÜNCÜ OKUL", "DÖRDÜNCÜ OKUL", "BEŞİNCİ OKUL"};
  static QString ad(int no) { return QString::fromUtf8(kAdlar[no - 1]); }

  void SetUp() override {
    TopluOrtami::SetUp();
    {
      FiksturKapsami f(sabit());
      for (int no = 4; no <= 5; ++no)
        tabloyaSatirEkle(sabit(), "Okullar", {{"OkulNo", no}, {"OkulAdi", ad(no)}, {"GorevGrubu", 1}});
      // As the data check at login gives them to a list made before identities.
      Numaralama::KurumKimlikleriniYaz(sabit());
    }
    // Every institution has a payroll database holding one person named after it; each is
    // stamped with its institution as the program's first opening stamps it.
    for (int no = 2; no <= 5; ++no) {
      QDir().mkpath(kurumKlasoru(no));
      const QString yol = kurumKlasoru(no) + QStringLiteral("/BORDRO.MDB");
      if (!QFileInfo::exists(yol)) ASSERT_TRUE(bordroKopyala(yol));
      db::ScopedDatabase k(QStringLiteral("kurum%1").arg(no), yol, db::OpenMode::ReadWrite);
      HesapSonuclari::DuzeltmeIsaretleriniHazirla(k.db());
      kisiEkle(k.db(), 1, {3}, {}, 900 + no);
      Numaralama::KurumDosyasiDenetle(k.db(), sabit(), {no, ad(no)});
    }
    liste_ = Numaralama::KurumlariYukle(sabit());
  }

  // The institution as the screen listed it.
  Numaralama::KurumKaydi listede(int no) const {
    for (const Numaralama::KurumKaydi& k : liste_.kurumlar)
      if (k.no == no) return k;
    return {};
  }
  mvx::liste::KurumDongusu::Kurum dongude(int no) const { return {no, ad(no), listede(no).kimlik}; }

  // The other program cancels İKİNCİ OKUL as the institution cancellation does: its folder kept
  // aside, every later folder and row one number down, the generation raised.
  void baskasiKurumIptalEder() {
    ASSERT_TRUE(QDir().rename(QStringLiteral("%1/2").arg(klasor()), QStringLiteral("%1/2ESKI_20260401000000").arg(klasor())));
    for (int no = 3; no <= 5; ++no)
      ASSERT_TRUE(QDir().rename(QStringLiteral("%1/%2").arg(klasor()).arg(no), QStringLiteral("%1/%2").arg(klasor()).arg(no - 1)));
    BaskaKullanici baska(sabit());
    Numaralama::KurumBirimi is(baska.db());
    baska.db().execute(QStringLiteral("DELETE FROM Okullar WHERE OkulNo = 2"));
    for (int no = 3; no <= 5; ++no) baska.db().execute(QStringLiteral("UPDATE Okullar SET OkulNo = ? WHERE OkulNo = ?"), {no - 1, no});
    Numaralama::Yukselt(baska.db());
    is.commit();
  }

  // Whose person the payroll database of folder `no` holds ("AD903": ÜÇÜNCÜ's).
  QString kimin(int no) const {
    db::ScopedDatabase k(QStringLiteral("kimin"), kurumKlasoru(no) + QStringLiteral("/BORDRO.MDB"), db::OpenMode::ReadOnly);
    QStringList l;
    for (db::Cursor c = k.db().query(QStringLiteral("SELECT Per_Ad FROM Personel_Genel WHERE Per_Ay = 3 ORDER BY Per_Sira_No"));
         c.next();)
      l << c.value(0).toString();
    return l.join(u',');
  }

  // The whole payroll database of folder `no`, as text.
  QString dokumu(int no) const {
    db::ScopedDatabase k(QStringLiteral("dokum"), kurumKlasoru(no) + QStringLiteral("/BORDRO.MDB"), db::OpenMode::ReadOnly);
    return veritabaniDokumu(k.db());
  }

  Numaralama::KurumYuklemesi liste_;
};

// A loop over the listed ÜÇÜNCÜ (3) and DÖRDÜNCÜ (4): one acting on the institutions' files.
// What a run over the two saw ("ÜÇÜNCÜ OKUL:AD904" for each institution whose file it opened under
// that name) and what it said of those it left.
using Gorulen = std::pair<QStringList, QString>;
using Kurumlar = QList<mvx::liste::KurumDongusu::Kurum>;
struct KurumlarUzerinde {
  const char* ad;
  // Lists the two as its screen does (before the other copy acts), and returns the run the
  // officer starts afterwards.
  std::function<std::function<Gorulen()>(const Donem& secili, const Kurumlar& listelenen)> listele;
  friend void PrintTo(const KurumlarUzerinde& k, std::ostream* os) { *os << k.ad; }
};

QString kisisi(const db::Database& db) {
  return db.lookup(QStringLiteral("SELECT Per_Ad FROM Personel_Genel WHERE Per_Ay = 3 ORDER BY Per_Sira_No")).toString();
}

// The period maker of the lists over institutions that also records whose file each listed
// institution's period opened.
mvx::liste::KurumDongusu::DonemKurucu kaydeden(QStringList& gorulen) {
  return [&gorulen](const Donem& d, const mvx::liste::KurumDongusu::Kurum& k) {
    std::optional<Donem> acilan = mvx::liste::KurumDongusu::kurumDonemi(d, k);
    if (acilan) gorulen << acilan->KurumAdi + u':' + kisisi(acilan->BordroDb);
    return acilan;
  };
}

const KurumlarUzerinde kKurumlarUzerinde[] = {
    // The loop of the lists over institutions (bank lists, child counts, bulk changes, the comparison).
    {"KurumDongusu",
     [](const Donem&, const Kurumlar& kurumlar) {
       return [kurumlar] {
         QStringList gorulen;
         mvx::liste::KayitliIlerleme ilerleme;
         const auto s = mvx::liste::KurumDongusu().calistir(durum().donem,
             kurumlar, [&](const Donem& d) { gorulen << d.KurumAdi + u':' + kisisi(d.BordroDb); }, ilerleme);
         return Gorulen(gorulen, s.hatalar.join(u'\n'));
       };
     }},
    // The run over institutions.
    {"MaasHesabiKurumlarIcin",
     [](const Donem& secili, const Kurumlar& kurumlar) {
       return [secili, kurumlar] {
         QList<MaasHesabi::Kurum> l;
         for (const auto& k : kurumlar) l << MaasHesabi::Kurum{k.no, k.ad, k.kimlik};
         QStringList gorulen;
         mvx::liste::KayitliIlerleme ilerleme;
         const MaasHesabi::TopluRapor r = MaasHesabi::KurumlarIcin(
             secili, l, &MaasHesabi::KurumVeritabaniHazirla,
             [&](const Donem& d, mvx::liste::ListeIlerleme&) {
               gorulen << d.KurumAdi + u':' + kisisi(d.BordroDb);
               return MaasHesabi::HesapRaporu{};
             },
             ilerleme);
         QStringList hatalar;
         for (const auto& k : r.kurumlar) hatalar << k.hata;
         return Gorulen(gorulen, hatalar.join(u'\n'));
       };
     }},
    // The institutions' payroll mail: whose file each listed institution's payroll (sent to that
    // institution's address) is made from, and what was said of those left out.
    {"KurumBordroPostasi",
     [](const Donem&, const Kurumlar& kurumlar) {
       return [kurumlar] {
         QList<Eposta::KurumPostasi> l;
         for (const auto& k : kurumlar) l.append({k.no, k.ad, QStringLiteral("kurum%1@ornek.gov.tr").arg(k.no), k.kimlik});
         Eposta::BordroPostaSecenekleri s;
         mvx::liste::KayitliIlerleme ilerleme;
         QTemporaryDir klasor;
         QStringList gorulen;
         const Eposta::PostaHazirligi p = Eposta::KurumBordrolariniHazirla(durum().donem, l, s, klasor.path(), ilerleme, kaydeden(gorulen));
         return Gorulen(gorulen, p.atlananKurumlar.join(u'\n'));
       };
     }},
    // The bank payment list over institutions, its panel loaded as the screen loads it: the
    // institutions are the ticked rows of the grid as it was read.
    {"KrmBankaOdemeListesi",
     [](const Donem& secili, const Kurumlar& kurumlar) {
       auto krm = std::make_shared<Banka::KrmBankaOdemeListesi>();
       krm->panel().KurumYukle(secili.SabitDb);
       mvx::grid::Sheet& g = krm->panel().kurumlar();
       for (int r = 1; r <= g.maxRows(); ++r) {
         const int no = g.text(r, Banka::KurumSecimi::kNo).toInt();
         g.setTicked(r, Banka::KurumSecimi::kSec,
                     std::any_of(kurumlar.begin(), kurumlar.end(), [no](const auto& k) { return k.no == no; }));
       }
       return [krm] {
         QStringList gorulen;
         mvx::liste::KayitliIlerleme ilerleme;
         const Banka::KrmSonuc s = krm->Yazdir(durum().donem, 1, ilerleme, kaydeden(gorulen));
         return Gorulen(gorulen, s.atlananlar.join(u'\n'));
       };
     }},
};

class KurumlarUzerindeKayma : public KurumKaymasi, public ::testing::WithParamInterface<KurumlarUzerinde> {};

TEST_P(KurumlarUzerindeKayma, AListedInstitutionThatMovedIsLeftByNameNeverTheNumbersHolder) {
  const auto calistir = GetParam().listele(durum().donem, {dongude(3), dongude(4)});
  baskasiKurumIptalEder();
  ASSERT_EQ(kimin(3), QStringLiteral("AD904"));  // DÖRDÜNCÜ's folder is number 3 now
  const auto [gorulen, soylenen] = calistir();
  // Nothing of DÖRDÜNCÜ's (now 3) or BEŞİNCİ's (now 4) is read under the listed names.
  EXPECT_TRUE(gorulen.isEmpty()) << gorulen.join(u'\n').toStdString();
  EXPECT_TRUE(soylenen.contains(QStringLiteral("ÜÇÜNCÜ OKUL şimdi 2 numarada"))) << soylenen.toStdString();
  EXPECT_TRUE(soylenen.contains(QStringLiteral("DÖRDÜNCÜ OKUL şimdi 3 numarada"))) << soylenen.toStdString();
  // With nothing moved the same loop runs on each institution's own file.
}

TEST_P(KurumlarUzerindeKayma, WithNothingMovedEachInstitutionIsItsOwn) {
  auto [gorulen, soylenen] = GetParam().listele(durum().donem, {dongude(3), dongude(4)})();
  gorulen.sort();  // a screen may list by name
  EXPECT_EQ(gorulen, (QStringList{QStringLiteral("DÖRDÜNCÜ OKUL:AD904"), QStringLiteral("ÜÇÜNCÜ OKUL:AD903")}))
      << soylenen.toStdString();
}

INSTANTIATE_TEST_SUITE_P(HerDongu, KurumlarUzerindeKayma, ::testing::ValuesIn(kKurumlarUzerinde),
                         [](const auto& i) { return std::string(i.param.ad); });

// The persons' transfer: the officer chose DÖRDÜNCÜ OKUL (4) and its database was prepared; then
// İKİNCİ is cancelled, so number 4 is BEŞİNCİ's. "Personelleri Aktar" moves nobody: it names
// DÖRDÜNCÜ where it is now, and BEŞİNCİ's database is as it was.
TEST_F(KurumKaymasi, TheTransferPutsNobodyIntoTheInstitutionThatTookTheNumber) {
  for (int no = 1; no <= 3; ++no) kisiEkle(bordro(), no, {3});
  Toplu::AktarimIstegi i;
  i.hedefKurum = listede(4);
  i.hedefYolu = Toplu::HedefHazirla(durum().donem, i.hedefKurum);
  i.aktarilacak = {2};
  i.sira = {1, 2, 3};
  i.yukleme = Numaralama::AyYukle(bordro(), 3);
  baskasiKurumIptalEder();
  const QString besinci = kimin(4), kaynak = veritabaniDokumu(bordro());
  ASSERT_EQ(besinci, QStringLiteral("AD905"));
  mvx::liste::KayitliIlerleme ilerleme;
  try {
    Toplu::PersonelleriAktar(durum().donem, i, ilerleme);
    ADD_FAILURE() << "the persons were moved";
  } catch (const Numaralama::KurumBaskasinin& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("DÖRDÜNCÜ OKUL şimdi 3 numarada"))) << e.mesaj().toStdString();
    EXPECT_TRUE(e.ongorulenRet());
  }
  EXPECT_EQ(kimin(4), besinci);
  EXPECT_EQ(veritabaniDokumu(bordro()), kaynak);
  // Chosen again from the list as it is now, the transfer goes to DÖRDÜNCÜ.
  const Numaralama::KurumYuklemesi simdi = Numaralama::KurumlariYukle(sabit());
  i.hedefKurum = simdi.kurumlar.value(2);
  ASSERT_EQ(i.hedefKurum.ad, ad(4));
  i.hedefYolu = Toplu::HedefHazirla(durum().donem, i.hedefKurum);
  Toplu::PersonelleriAktar(durum().donem, i, ilerleme);
  EXPECT_EQ(kimin(3), QStringLiteral("AD904,AD2"));
}

// The transfer notice ("Personeli Yeni Kuruma Aktar"): the officer prepared DÖRDÜNCÜ OKUL (4) as
// the receiving institution; İKİNCİ is cancelled, so number 4 is BEŞİNCİ's. The move refuses naming
// DÖRDÜNCÜ where it is now, and BEŞİNCİ's database is as it was.
TEST_F(KurumKaymasi, TheTransferNoticeMovesNobodyIntoTheInstitutionThatTookTheNumber) {
  kisiEkle(bordro(), 2, {3});
  const NakilBildirimi::Hedef hedef = NakilBildirimi::YeniKurumHazirla(durum().donem, 4);
  ASSERT_EQ(hedef.kurum.ad, ad(4));
  baskasiKurumIptalEder();
  const QString besinci = dokumu(4);
  try {
    NakilBildirimi::PersoneliYeniKurumaAktar(durum().donem, hedef.kurum, 2, {}, false);
    ADD_FAILURE() << "the person was moved";
  } catch (const Numaralama::KurumBaskasinin& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("DÖRDÜNCÜ OKUL şimdi 3 numarada"))) << e.mesaj().toStdString();
  }
  EXPECT_EQ(dokumu(4), besinci);
  EXPECT_EQ(kimin(3), QStringLiteral("AD904"));
}

// The constants' copy into other institutions ("Kurumlara Aktar"): the officer ticked DÖRDÜNCÜ OKUL
// (4); İKİNCİ is cancelled; the copy writes nothing into BEŞİNCİ, which holds number 4 now, and
// says where DÖRDÜNCÜ is.
TEST_F(KurumKaymasi, TheConstantsCopyWritesNothingIntoTheInstitutionThatTookTheNumber) {
  ASSERT_TRUE(bordro().lookup(QStringLiteral("SELECT 1 FROM Sabit_Bilgiler WHERE Sb_Ay = 3")).isValid());
  Sabitler::KurumAktarimIstegi i;
  i.kaynak = bordro();
  i.sabitDb = sabit();
  i.programYolu = klasor();
  i.yil = QString::number(kYil);
  i.aktifKurumNo = 1;
  i.ay = 3;
  i.hedefKurumlar = {listede(4)};
  baskasiKurumIptalEder();
  const QString besinci = dokumu(4);
  const Sabitler::AktarimRaporu r = Sabitler::KurumlaraAktar(i);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NE(r[0].durum, Sabitler::HedefDurumu::Yapildi);
  EXPECT_TRUE(r[0].aciklama.contains(QStringLiteral("DÖRDÜNCÜ OKUL şimdi 3 numarada"))) << r[0].aciklama.toStdString();
  EXPECT_EQ(dokumu(4), besinci);
}

// The refusal reaches the officer as a warning that says how to go on.
TEST_F(KurumKaymasi, ARefusedInstitutionReachesTheOfficerAsAWarning) {
  Toplu::AktarimIstegi i;
  i.hedefKurum = listede(4);
  baskasiKurumIptalEder();
  answers().answer(mvx::ui::Answer::Ok);
  EXPECT_FALSE(Komut::Calistir(QStringLiteral("frmDeneme:Aktar"), [&] { Toplu::HedefHazirla(durum().donem, i.hedefKurum); },
                               Komut::HataDavranisi::DevamEdilebilir));
  ASSERT_EQ(answers().messages().size(), 1u);
  const mvx::ui::MessageRequest& kutu = answers().messages().front().request;
  EXPECT_EQ(kutu.title, QStringLiteral("Uyarı"));
  EXPECT_TRUE(kutu.text.contains(QStringLiteral("yeniden açınız"))) << kutu.text.toStdString();
  EXPECT_TRUE(answers().programEnds().empty());
}

// A file of another institution is refused by name, whoever opens it: folder 3 holds DÖRDÜNCÜ's
// database after the cancellation; opened for the listed ÜÇÜNCÜ, with the list saying ÜÇÜNCÜ is
// at 3 (a folder moved without its row), it is refused naming the institution it belongs to.
TEST_F(KurumKaymasi, AFileStampedForAnotherInstitutionIsRefusedByName) {
  ASSERT_TRUE(QDir().rename(kurumKlasoru(3), kurumKlasoru(3) + QStringLiteral("x")));
  ASSERT_TRUE(QDir().rename(kurumKlasoru(4), kurumKlasoru(3)));
  Donem d = Numaralama::KurumDonemi(durum().donem, listede(3));
  try {
    genelmodule::BordroDbAc(d, QStringLiteral("yabanci"), false);
    ADD_FAILURE() << "another institution's file was opened";
  } catch (const Numaralama::KurumBaskasinin& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("DÖRDÜNCÜ OKUL (şimdi 4 numarada)"))) << e.mesaj().toStdString();
  }
  EXPECT_FALSE(d.BordroDb.isOpen());
}

// A backup of ÜÇÜNCÜ OKUL (3) taken before İKİNCİ's cancellation, restored into DÖRDÜNCÜ OKUL, which
// holds number 3 now: the restore asks, naming both; No leaves DÖRDÜNCÜ's database as it is. Yes
// puts it back as DÖRDÜNCÜ's own (its stamp DÖRDÜNCÜ's, so the program opens it for DÖRDÜNCÜ).
TEST_F(KurumKaymasi, ABackupRestoredIntoTheInstitutionThatTookItsNumberIsAskedNamingBoth) {
  Yedek::YedekIstegi y;
  y.programYolu = klasor();
  y.kurumNo = 3;
  y.calismaYili = kYil;
  y.tur = Yedek::Tur::Kayit;
  y.slot = 0;
  const QString arsiv = Yedek::YedekAl(y).arsiv;
  baskasiKurumIptalEder();
  ASSERT_EQ(kimin(3), QStringLiteral("AD904"));
  for (const bool evet : {false, true}) {
    QStringList sorular;
    Yedek::AcmaGeriBildirimi geri;
    geri.sor = [&](const QString& soru) {
      sorular << soru;
      return evet;
    };
    const Yedek::AcmaSonucu s = Yedek::GeriYukle({klasor(), 3, kYil, Yedek::Tur::Kayit, arsiv}, geri);
    ASSERT_EQ(sorular.size(), 1);
    EXPECT_TRUE(sorular.front().contains(QStringLiteral("ÜÇÜNCÜ OKUL (şimdi 2 numarada)"))) << sorular.front().toStdString();
    EXPECT_TRUE(sorular.front().contains(QStringLiteral("DÖRDÜNCÜ OKUL (3)"))) << sorular.front().toStdString();
    if (!evet) {
      EXPECT_EQ(s, Yedek::AcmaSonucu::Vazgecildi);
      EXPECT_EQ(kimin(3), QStringLiteral("AD904"));
    } else {
      EXPECT_EQ(s, Yedek::AcmaSonucu::Tamamlandi);
      EXPECT_EQ(kimin(3), QStringLiteral("AD903"));
      Donem d = Numaralama::KurumDonemi(durum().donem, Numaralama::KurumlariYukle(sabit()).kurumlar.value(2));
      ASSERT_EQ(d.KurumAdi, ad(4));
      genelmodule::BordroDbAc(d, QStringLiteral("geriYuklenen"), false);
      EXPECT_TRUE(d.BordroDb.isOpen());
      db::Database::close(QStringLiteral("geriYuklenen"));
    }
  }
}

// The chosen institution stays the one checked until the officer chooses again: a checked write
// for another institution (as the web transfer over institutions makes) does not make the program
// forget it, and a save of the chosen institution's row after its number moved is refused. The
// chosen and the other institution's period are each known by their identity, or by their name
// alone (a period made before identities).
struct SecimSonrasi {
  const char* ad;
  bool seciliKimlikli;
  bool baskasiKimlikli;
  friend void PrintTo(const SecimSonrasi& s, std::ostream* os) { *os << s.ad; }
};
const SecimSonrasi kSecimSonrasi[] = {
    {"IkisiKimlikle", true, true},
    {"SeciliAdla_BaskasiKimlikle", false, true},
    {"SeciliKimlikle_BaskasiAdla", true, false},
    {"IkisiAdla", false, false},
};

class SecilenKurum : public KurumKaymasi, public ::testing::WithParamInterface<SecimSonrasi> {};

TEST_P(SecilenKurum, AWriteForAnotherInstitutionDoesNotMakeTheProgramForgetTheChosenOne) {
  ProgramDonemi::KurumAyarla(3, ad(3), QStringLiteral("1"));
  Donem secili = durum().donem;
  if (!GetParam().seciliKimlikli) {
    secili.KurumKimligi.clear();
    Numaralama::KurumSecildi(secili);
  }
  {
    Donem baska = Numaralama::KurumDonemi(secili, listede(4));
    if (!GetParam().baskasiKimlikli) baska.KurumKimligi.clear();
    Numaralama::KurumBirimi is(baska);
    is.commit();
    Numaralama::KurumDenetle(baska);
  }
  baskasiKurumIptalEder();
  // ÜÇÜNCÜ is 2 now; number 3 is DÖRDÜNCÜ's: a save of "the chosen institution's" row is refused
  // naming where it is, and so is an opening of its payroll database by number.
  try {
    Numaralama::KurumBirimi is(secili);
    ADD_FAILURE() << "the chosen institution's row was written at number 3";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("ÜÇÜNCÜ OKUL"))) << e.mesaj().toStdString();
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("2 numarada"))) << e.mesaj().toStdString();
  }
  EXPECT_THROW(Numaralama::KurumDenetle(secili), IsHatasi);
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT OkulAdi FROM Okullar WHERE OkulNo = 3")).toString(), ad(4));
}

INSTANTIATE_TEST_SUITE_P(HerSecim, SecilenKurum, ::testing::ValuesIn(kSecimSonrasi),
                         [](const auto& i) { return std::string(i.param.ad); });

}  // namespace
}  // namespace mvx::test
