#include "extralessons/EkDersHesabi.h"

#include "engine/AyinPrimOranlari.h"
#include "engine/OdemeRakamlari.h"

#include <algorithm>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/NumaraKusagi.h"
#include "common/Okuyucular.h"
#include "extralessons/EkDersOrtak.h"
#include "engine/AsgariGecim.h"
#include "engine/AsgariUcretIstisnasi.h"
#include "engine/Icra.h"
#include "engine/KumulatifMatrah.h"
#include "engine/SendikaBes.h"
#include "extralessons/EkDersKisi.h"
#include "extralessons/EkDersGirisi.h"
#include "extralessons/EkDersSaatKurali.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/EkDersTanimlari.h"
#include "extralessons/EkDersVergisi.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

#include <optional>

namespace Module_EkDers {

namespace {

using mvx::db::Database;

const QString kRutin = QStringLiteral("EkdersHesapla");
const QString kIs = QStringLiteral("ek ders hesabı");

bool memurTuru(int tur) { return tur == 0 || tur == 1 || tur == 4 || tur == 8; }
bool sgkTuru(int tur) { return tur == 2 || tur == 3 || tur == 5 || tur == 6 || tur == 7 || (tur >= 9 && tur <= 11); }
bool icraUygulanir(const Module_Ortak::EkdersSecenekleri& s, int tur) {
  if (tur == 12) return false;
  return memurTuru(tur) ? s.IcraKesintisiMemur : s.IcraKesintisiSsk;
}

QString ayAdi(int ay, int yil, bool yilIle) {
  const QString ad = Module_Ortak::AyAdiGetir(ay);
  return yilIle ? QStringLiteral("%1 yılı %2").arg(yil).arg(ad) : ad;
}

// The facts of the person's row of the working month that the calculation reads.
struct KisiSatiri {
  int VazifeHarpMalulu = 0;
  int SakatlikDerecesi = 0;
  int BesSirketi = 0;
  Para BesOrani;
  QString Ogrenim;
  Para OzelSigorta;
  QString MedeniHal;
  int EsDurumu = 0;
  int Cocuk = 0;
};

// The columns of KisiSatiri, after the person's number in the run's read.
const QString kKisiSutunlari = QStringLiteral(
    "Per_VazifeHarpMalulu, Per_Sakatlik_Derece, Per_BES_Sirketi, Per_BireyselEmeklilikOrani, Per_OgrenimDurumu, "
    "Per_Ozel_Sigorta, Per_MedeniHal, Per_Es_Durumu, Per_CocukSayisi_18_Ustu");

KisiSatiri kisiSatiri(const mvx::db::Cursor& c, int ilk) {
  const auto tam = [&](int i) { return int(MGenel::NullToCurrency(c.value(ilk + i)).toLongBankers()); };
  KisiSatiri k;
  k.VazifeHarpMalulu = tam(0);
  const QString derece = MGenel::NullToTrimmedString(c.value(ilk + 1));
  k.SakatlikDerecesi = derece.isEmpty() ? 0 : derece.left(1).toInt();
  k.BesSirketi = tam(2);
  k.BesOrani = MGenel::NullToCurrency(c.value(ilk + 3));
  k.Ogrenim = OgrenimKodu(MGenel::NullToTrimmedString(c.value(ilk + 4)));
  k.OzelSigorta = MGenel::NullToCurrency(c.value(ilk + 5));
  k.MedeniHal = MGenel::NullToTrimmedString(c.value(ilk + 6));
  k.EsDurumu = tam(7);
  k.Cocuk = tam(8);
  return k;
}

std::optional<KisiSatiri> kisiSatiriOku(const Database& db, int ay, qint32 no) {
  static const QString sql =
      QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(kKisiSutunlari);
  mvx::db::Cursor c = db.query(sql, {no, ay});
  if (!c.next()) return std::nullopt;
  return kisiSatiri(c, 0);
}

bool besUygulanir(const Module_Ortak::EkdersSecenekleri& s, int tur) {
  if (tur == 2 || tur == 5) return s.BesSadeceEkDersUcretliler;
  if (tur == 7 || tur == 9 || tur == 10 || tur == 11) return s.BesSozlesmeUcretliler;
  return false;
}

// The cumulative base the person's tax is reckoned on, from this year's results: his own result of
// the result month, which the calculation replaces, is not one of them.
Hesaplama::MatrahSecenekleri matrahSecenekleri(const EkDersHesapHazirligi& h, const EkDersDonemBilgisi& k) {
  Hesaplama::MatrahSecenekleri ms;
  ms.Tur = QStringLiteral("EKDERS");
  ms.Sgk15_14 = k.SSK15_14Aktif;
  ms.TerfiKoduVar = h.TerfiKoduVar;
  ms.Haric.EkdersAy = k.Ay;
  return ms;
}
Hesaplama::KendiSonucu kendiSonucu(const EkDersDonemBilgisi& k) {
  Hesaplama::KendiSonucu haric;
  haric.EkdersAy = k.Ay;
  return haric;
}
// The December part on last year's whole base reads it from last year's database.
bool gecenYilMatrahiyla(const EkDersHesapHazirligi& h, const EkDersDonemBilgisi& k) {
  return k.Ay == kAralikKismi && k.HesaplamaAyriAyri == 1 && h.GecenYilMatrahi;
}

// What a run reads once for all its persons inside its unit of work, where nobody else writes
// meanwhile: the month's persons to check each listed person against, every person's row of the
// working month, the cumulative bases and what the month's other results took, each by person
// number as a calculation alone reads it. The run writes only its persons' rows of the result
// month, which every calculation leaves out of what it reads (it replaces its own), so that each
// person is calculated on what a calculation of him alone would read.
struct Calistirma {
  Calistirma(const Database& db, const EkDersHesapHazirligi& h, const EkDersDonemBilgisi& k, bool matrahGerekir)
      : ay(Numaralama::AyYukle(db, h.AktifAy), h.AktifAy), yazici(db) {
    static const QString sql = QStringLiteral("SELECT Per_Sira_No, %1 FROM Personel_Genel WHERE Per_Ay = ?")
                                   .arg(kKisiSutunlari);
    for (mvx::db::Cursor c = db.query(sql, {h.AktifAy}); c.next();)
      if (!c.isNull(0)) kisiler.insert(Hesaplama::KisiNumarasi(c), kisiSatiri(c, 1));
    if (matrahGerekir && !gecenYilMatrahiyla(h, k))
      matrahlar = Hesaplama::KisilerinKumulatifMatrahlari(db, h.AktifAy, true, matrahSecenekleri(h, k));
    diger = Hesaplama::KisilerinDigerKesintileri(db, h.AktifAy, h.AktifAy, h.Yil, k.SSK15_14Aktif, kendiSonucu(k),
                                                 h.FazlaMesaiIstisnalariVar);
    saatler = KayitliSaatleriOku(db, k);
  }
  const Numaralama::AyDenetimi ay;
  QHash<qint32, KisiSatiri> kisiler;
  std::optional<QHash<qint32, Hesaplama::KumulatifMatrah>> matrahlar;
  QHash<qint32, Hesaplama::DigerKesintiler> diger;
  QHash<qint32, KayitliSaatler> saatler;  // the month's stored rows, judged against what is paid
  EkDersYazici yazici;
};

EkDersSonucu hesapla(const Donem& donem, const EkDersHesapHazirligi& h, const EkDersKisisi& kisiGirdisi,
                     EkDersDonemBilgisi& k, const Numaralama::AyDenetimi* ay, Calistirma* calistirma);

}  // namespace

EkDersHesapHazirligi EkDersHesabinaHazirla(const Donem& donem, const HazirlikIstegi& istek) {
  EkDersHesapHazirligi h;
  h.Yil = donem.yil();
  h.AktifAy = donem.Ay;
  if (donem.Ay < 1 || donem.Ay > 12)
    throw IsHatasi(QStringLiteral("Fark dönemlerinde ek ders hesabı yapılmaz."), kRutin);
  const int sonucAyi = istek.SonucAyi > 0 ? istek.SonucAyi : donem.Ay;
  try {
    h.Kurulum = EkDersAyiniYukle(donem, sonucAyi, istek.GecenYilDb);
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRutin);
  }
  if (istek.GecenYilDb && istek.GecenYilDb->isOpen()) h.GecenYilDb = *istek.GecenYilDb;
  const auto terfiKodu = [](const Database& db) {
    return mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_TerfiiKodu"));
  };
  h.TerfiKoduVar = terfiKodu(donem.BordroDb);
  if (h.GecenYilDb) h.GecenYilTerfiKoduVar = terfiKodu(*h.GecenYilDb);
  h.FazlaMesaiIstisnalariVar = Hesaplama::FazlaMesaiIstisnalariVar(donem.BordroDb);
  if (h.GecenYilDb) h.GecenYilFazlaMesaiIstisnalariVar = Hesaplama::FazlaMesaiIstisnalariVar(*h.GecenYilDb);
  const bool aralik = sonucAyi == kAralikKismi;
  const Database& sabitDb = aralik ? *istek.GecenYilDb : donem.BordroDb;
  const int sabitAyi = aralik ? 12 : sonucAyi == kHaziranKismi ? 6 : sonucAyi;
  const QString ad = ayAdi(sabitAyi, h.Yil - 1, aralik);
  // The set-up month's figures, from the gate of every payment: a month without its constants or
  // brackets, with an empty value, another half-year's coefficient or a statutory rate of 0 is
  // refused by name. The hourly rates are worked out of the coefficient it hands out.
  const Hesaplama::RakamKaynagi kaynak{sabitDb, donem.SabitDb, donem.ProgramYolu, donem.KurumNo,
                                      aralik ? h.Yil - 1 : h.Yil};
  try {
    h.Rakamlar = Hesaplama::AyinRakamlari(kaynak, sabitAyi, kIs);
    // Every person is taxed by the month's brackets and stamp tax, and the SGK shares are paid for
    // the insured kinds: a month without brackets or with one of those rates empty or 0 is refused
    // before anyone (every figure is judged again where it is read; the extra lessons take no
    // pension deduction of civil servants).
    h.Rakamlar->dilimler();
    h.Rakamlar->yasalOranlariDenetle({Sabitler::YasalOranTuru::Damga, Sabitler::YasalOranTuru::Sgk});
    if (!aralik && sabitAyi == donem.Ay)
      h.Aktif = h.Rakamlar->sabit();
    else if (Sabitler::SabitBilgileriVarMi(donem.BordroDb, donem.Ay))
      h.Aktif = Hesaplama::AyinRakamlari(donem, donem.Ay, kIs).sabit();
  } catch (const IsHatasi& e) {
    throw IsHatasi(e.mesaj(), kRutin);
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRutin);
  }
  h.Kurulum.MaasKatsayisi = h.Sabit().Sb_Maas_Katsayisi();
  h.Kurulum.AsgariUcretBrut = h.Sabit().Sb_AsgariUcretBrutTutar();
  h.Kurulum.AsgariUcretVergiMatrahi = h.Sabit().Sb_SGKAsgariUcret();
  try {
    // The month the exemption belongs to: the working month (also for the June part, counted in
    // July), December of last year for the December part.
    // Each month's base is that month's figure (the year's months read once, each judged as read).
    h.AsgariUcretOncekiMatrahi =
        Hesaplama::AsgariUcretOncekiMatrahi(Hesaplama::YilinRakamlariniOku(kaynak, kIs), aralik ? 12 : h.AktifAy,
                                            h.Kurulum.AsgariUcretVergiMatrahi);
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRutin);
  }
  h.Secenekler = Module_Ortak::EkdersParametreleriniOku(donem.ProgramYolu);
  h.EksikGunNedeni = istek.EksikGunNedeni.left(2);
  h.GecenYilMatrahi = istek.GecenYilMatrahi;
  h.Sgk = SgkDoneminiBelirle(h.Yil, h.AktifAy, sonucAyi, h.Kurulum.SSK15_14Aktif, h.Kurulum.HesaplamaAyriAyri == 1);

  // Divisors the persons to be calculated need.
  const Hesaplama::Rakamlar& s = h.Sabit();
  const auto sifir = [&](const QString& ne) {
    throw IsHatasi(QStringLiteral("%1 ayının sabit bilgilerinde %2 0 (sıfır): ek ders hesabı yapılamaz.").arg(ad, ne),
                   kRutin);
  };
  bool icra = false;
  for (int tur : istek.PersonelTurleri) {
    icra = icra || icraUygulanir(h.Secenekler, tur);
    if (!sgkTuru(tur)) continue;
    if (tur == 9) {
      if (s.Sb_KismiZamanliSaatSiniri() <= Para()) sifir(QStringLiteral("kısmi zamanlı saat sınırı"));
    } else if (s.Sb_SSKEskiHesaplama()) {
      if ((tur == 5 || tur == 6) && s.Sb_SSK_Sozlesmeli_Gun_Saat_Siniri() <= Para())
        sifir(QStringLiteral("sözleşmeli personelin SSK gün saat sınırı"));
      if (tur != 5 && tur != 6 && s.Sb_SSK_Gun_Saat_Siniri() <= Para()) sifir(QStringLiteral("SSK gün saat sınırı"));
    } else if (s.Sb_SSK_Taban_BirGun() <= Para()) {
      sifir(QStringLiteral("SSK bir gün taban tutarı"));
    }
  }
  if (icra && !Hesaplama::IcraOraniCoz(h.Aktif.Sb_Maas_Orani()))
    throw IsHatasi(Hesaplama::IcraOraniHataMesaji(h.Aktif.Sb_Maas_Orani()), kRutin);
  return h;
}

void UcretHesapla(const Hesaplama::Rakamlar& sb, int personelTuru, EkDersDonemBilgisi& k, EkDersSonucu& r) {
  const bool ayri = k.EkDersAyriAyriYuvarla == 1;
  // Hours x the exact rate, each kind's and their sum rounded once to kuruş (EkDersUcreti.h).
  TamTutar toplam, dyk;
  for (EkDersTuru& t : k.Turler) {
    const TamTutar tutar = t.SaatUcreti * std::max(t.SaatToplami, 0);
    t.UcretToplami = tutar.kurus();
    const TamTutar eklenen = ayri ? TamTutar::tutarindan(t.UcretToplami) : tutar;
    toplam += eklenen;
    if (t.DYK == 1) dyk += eklenen;
  }
  r.SaatToplami = k.saatToplami();
  r.UcretToplami = toplam.kurus();
  r.UcretToplami_DYK = dyk.kurus();
  if (personelTuru == 9) {
    // Whole blocks of the part-time hour limit, the hours left over at the hourly amount.
    const qint64 sinir = sb.Sb_KismiZamanliSaatSiniri().tenThousandths();
    if (sinir > 0) {
      const qint64 saat = qint64(r.SaatToplami) * Para::kScale;
      const int blok = int(saat / sinir);
      const Para kalanSaat = Para::fromTenThousandths(saat - qint64(blok) * sinir);
      r.UcretToplami = sb.Sb_KismiZamanliTutari() * blok;
      if (kalanSaat > Para()) r.UcretToplami += kalanSaat * sb.Sb_KismiZamanliSaatUcreti();
    }
  }
  r.UcretToplami = Yuvarla(r.UcretToplami);
  r.UcretToplami_DYK = Yuvarla(r.UcretToplami_DYK);
}

EkDersSonucu EkdersHesapla(const Donem& donem, const EkDersHesapHazirligi& h, const EkDersKisisi& kisi,
                           EkDersDonemBilgisi& k, const Numaralama::AyDenetimi* ay) {
  return hesapla(donem, h, kisi, k, ay, nullptr);
}

namespace {

EkDersSonucu hesapla(const Donem& donem, const EkDersHesapHazirligi& h, const EkDersKisisi& kisiGirdisi,
                     EkDersDonemBilgisi& k, const Numaralama::AyDenetimi* ay, Calistirma* calistirma) {
  const Database& db = donem.BordroDb;
  if (calistirma) ay = &calistirma->ay;
  EkDersKisisi kisi = kisiGirdisi;
  const int sonucAyi = k.Ay;
  const int tur = kisi.PersonelTuru;
  const bool ayriAy = k.SSK15_14Aktif && k.HesaplamaAyriAyri == 1;
  // A calculation is of the person as listed, never of a bare number.
  if (kisi.AdSoyad.trimmed().isEmpty())
    throw std::logic_error("Module_EkDers::EkdersHesapla: the person as listed (EkDersKisisi::AdSoyad) is not given");
  try {
    // The person as listed is checked inside his unit of work before his month is written: the
    // month of whoever holds the number now is never calculated in his place (NumaraKaydi). In a
    // run, against the month the run read once inside its own unit.
    const Numaralama::Yukleme listelenen =
        Numaralama::Kimlikle({Cakisma::KisiYap(kisi.PersonelNo, h.AktifAy, {}, kisi.AdSoyad, {})});
    std::optional<Numaralama::KisiBirimi> is;
    if (ay)
      is.emplace(db, listelenen, *ay, kRutin);
    else
      is.emplace(db, listelenen, kRutin);
    if (k.HesaplamaAyriAyri == 1 && h.AktifAy == 1)
      kisi.GecenYilPersonelNo =
          GecenYilPersonelNoBul(db, h.AktifAy, kisi.PersonelNo, h.GecenYilDb ? &*h.GecenYilDb : nullptr);
    std::optional<KisiSatiri> p;
    if (!calistirma) {
      p = kisiSatiriOku(db, h.AktifAy, kisi.PersonelNo);
    } else if (const auto it = calistirma->kisiler.constFind(kisi.PersonelNo); it != calistirma->kisiler.cend()) {
      p = *it;
    }
    if (!p)
      throw IsHatasi(QStringLiteral("%1 numaralı personelin %2 ayına ait personel kaydı yok.")
                         .arg(kisi.PersonelNo)
                         .arg(Module_Ortak::AyAdiGetir(h.AktifAy)),
                     kRutin);
    // What is paid is judged by the one rule of a person's hours against his stored rows, however
    // they came (typed, imported, restored, converted): a refusal names him and writes nothing.
    {
      const KayitliSaatler* kayitli = nullptr;
      QHash<qint32, KayitliSaatler> kendi;
      if (calistirma) {
        if (const auto it = calistirma->saatler.constFind(kisi.PersonelNo); it != calistirma->saatler.cend()) kayitli = &*it;
      } else {
        kendi = KayitliSaatleriOku(db, k, kisi.PersonelNo);
        if (const auto it = kendi.constFind(kisi.PersonelNo); it != kendi.cend()) kayitli = &*it;
      }
      const int haric = EgitimeDestegiUygulanir(k, tur, kisi.ResmiGoreviVar) ? int(k.EgitimeDestekTuru) - 1 : -1;
      const SaatYargisi y = OdenecekSaatleriYargila(k, kayitli ? *kayitli : KayitliSaatler{}, haric);
      if (!y.kuralTutuyor()) throw IsHatasi(SaatRetMetni(KisiAdi(kisi), k, y, y.toplam), kRutin);
    }
    // The person's old result of the month is not one of his other results.
    std::optional<EkDersYazici> kendiYazici;
    EkDersYazici& yazici = calistirma ? calistirma->yazici : kendiYazici.emplace(db);
    yazici.hesabiSil(sonucAyi, kisi.PersonelNo);

    SaatUcretleriniHesapla(k, p->Ogrenim);
    // A part-time temporary teacher is paid the month's contract amount and hourly wage, which no
    // official figure gives: empty, they would pay 0,00 without a word.
    if (tur == 9 && k.saatToplami() > 0) {
      QStringList bos;
      if (h.Sabit().Sb_KismiZamanliTutari() <= Para()) bos << QStringLiteral("Kısmi Zamanlı Geçici Öğretici Sözleşme Tutarı");
      if (h.Sabit().Sb_KismiZamanliSaatUcreti() <= Para())
        bos << QStringLiteral("Kısmi Zamanlı Geçici Öğretici Saat Ücreti");
      if (!bos.isEmpty())
        throw IsHatasi(QStringLiteral("%1 numaralı kısmi zamanlı geçici öğreticinin ücreti hesaplanamaz: ayın sabit "
                                      "bilgilerinde %2 boş. Sabit Bilgiler ekranının Diğer Katsayılar sayfasından "
                                      "giriniz.")
                           .arg(kisi.PersonelNo)
                           .arg(bos.join(QStringLiteral(", "))),
                       kRutin);
    }
    EkDersSonucu r;
    r.PersonelTuru = tur;
    UcretHesapla(h.Sabit(), tur, k, r);
    r.SGK_IstenCikisNedeni = kisi.CikisTarihi.trimmed().size() == 8 ? QStringLiteral("05") : QString();

    if (h.Secenekler.NafakaKesintisiYapilsin && tur != 12)
      r.NafakaKesintisi = Hesaplama::NafakaKesintisiHesapla(db, kisi.PersonelNo, h.AktifAy);

    if (sgkTuru(tur)) {
      SgkGirdisi g;
      g.PersonelTuru = tur;
      g.Saat = r.SaatToplami;
      g.Ucret = r.UcretToplami;
      g.GirisTarihi = kisi.GirisTarihi;
      g.CikisTarihi = kisi.CikisTarihi;
      g.VazifeHarpMalulu = p->VazifeHarpMalulu == 1;
      g.IssizlikKesilsin = h.Secenekler.IssizlikSigortasiKesilsin;
      g.EksikGunNedeni = h.EksikGunNedeni;
      g.AktifAy = h.AktifAy;
      g.Yil = h.Yil;
      g.SonucAyi = sonucAyi;
      g.HesaplamaAyriAyri = k.HesaplamaAyriAyri == 1;
      g.Donem = h.Sgk;
      SgkPrimleriniHesapla(h.Sabit(), g, r);
    }

    if (p->BesSirketi != 0 && tur != 3 && tur != 6 && sgkTuru(tur) && !r.SGK_Matrahi.isZero() &&
        besUygulanir(h.Secenekler, tur)) {
      const Para oran = p->BesOrani > Para() ? p->BesOrani : h.Aktif.Sb_BireyselEmeklilikOrani();
      r.BireyselEmeklilikKesintisi = Hesaplama::BireyselEmeklilikKesintisiHesapla(r.SGK_Matrahi, oran);
    }

    VergiGirdisi v;
    v.Yil = h.Yil;
    v.AktifAy = h.AktifAy;
    v.SonucAyi = sonucAyi;
    v.PersonelTuru = tur;
    v.SakatlikDerecesi = p->SakatlikDerecesi;
    v.AgiYok = kisi.AgiYok;
    v.BaskaKurumdaCalisiyor = kisi.BaskaKurumdaCalisiyor == 1;
    v.OzelSigorta = p->OzelSigorta;
    v.AsgariUcretBrut = k.AsgariUcretBrut;
    v.AsgariVergiMatrahi = k.AsgariUcretVergiMatrahi;
    v.DamgaVergisiOrani = h.Sabit().Sb_Damga_Vergisi_Orani();
    v.Sakatlik = {h.Sabit().Sb_Sakatlik_Indirimi1(), h.Sabit().Sb_Sakatlik_Indirimi2(), h.Sabit().Sb_Sakatlik_Indirimi3()};
    v.Secenekler = h.Secenekler;
    v.AsgariUcretOncekiMatrahi = h.AsgariUcretOncekiMatrahi;
    v.Diger = calistirma ? calistirma->diger.value(kisi.PersonelNo)
                         : Hesaplama::DigerHesapKesintileriniBul(db, kisi.PersonelNo, h.AktifAy, h.AktifAy, h.Yil,
                                                                 k.SSK15_14Aktif, kendiSonucu(k),
                                                                 h.FazlaMesaiIstisnalariVar);
    if (sonucAyi == kAralikKismi) {
      // The December part belongs to December of last year: it shares the minimum-wage exemptions
      // with that month's results (last year's database), never with January's, which do not
      // count it either.
      Hesaplama::DigerKesintiler aralik;
      if (h.GecenYilDb && kisi.GecenYilPersonelNo > 0)
        aralik = Hesaplama::DigerHesapKesintileriniBul(*h.GecenYilDb, kisi.GecenYilPersonelNo, 12, 12, h.Yil - 1, false,
                                                       {}, h.GecenYilFazlaMesaiIstisnalariVar);
      v.Diger.AsgariIstisna = aralik.AsgariIstisna;
      v.Diger.AsgariIstisnaVergisi = aralik.AsgariIstisnaVergisi;
      v.Diger.DamgaIstisna = aralik.DamgaIstisna;
    }
    DamgaVergisiHesapla(v, r);

    if (tur != 12) {
      if (gecenYilMatrahiyla(h, k)) {
        // Last year's whole base: every month of it, December's extra lessons and the June parts
        // included (nothing of last year is being written here).
        Hesaplama::MatrahSecenekleri gecen;
        gecen.Sgk15_14 = true;
        gecen.TerfiKoduVar = h.GecenYilTerfiKoduVar;
        if (h.GecenYilDb && kisi.GecenYilPersonelNo > 0)
          v.Kumulatif = Hesaplama::KumulatifMatrahBul(*h.GecenYilDb, kisi.GecenYilPersonelNo, 12, true, gecen);
      } else if (calistirma && calistirma->matrahlar) {
        v.Kumulatif = calistirma->matrahlar->value(kisi.PersonelNo);
      } else {
        v.Kumulatif = Hesaplama::KumulatifMatrahBul(db, kisi.PersonelNo, h.AktifAy, true, matrahSecenekleri(h, k));
      }
      if (!h.Rakamlar->dilimler().Dilimler.empty())
        v.AgiTutari = Hesaplama::AsgariGecimIndirimiTutari(
            h.Sabit().Sb_AsgariUcretBrutTutar(), Hesaplama::AgiYuzdesi(p->MedeniHal, p->EsDurumu, p->Cocuk),
            int(h.Rakamlar->dilimler().Dilimler.front().Oran.toLongBankers()));
      GelirVergisiHesapla(h.Rakamlar->dilimler(), v, r);
    }

    r.TahakkukToplami = r.UcretToplami + r.SGK_IssizlikDevlet + r.SGK_YaslilikPrimiDevlet + r.SGK_SaglikPrimiDevlet +
                        r.SGK_KisaVadeliDevlet;
    r.KesintiToplami = r.SGK_IssizlikDevlet + r.SGK_IssizlikKisi + r.SGK_YaslilikPrimiDevlet +
                       r.SGK_YaslilikPrimiKisi + r.SGK_SaglikPrimiDevlet + r.SGK_SaglikPrimiKisi +
                       r.SGK_KisaVadeliDevlet + r.DamgaVergisi + r.BireyselEmeklilikKesintisi + r.NafakaKesintisi +
                       r.GelirVergisi[0];
    r.NetTutar = r.TahakkukToplami - r.KesintiToplami;

    if (icraUygulanir(h.Secenekler, tur)) {
      const auto oran = Hesaplama::IcraOraniCoz(h.Aktif.Sb_Maas_Orani());
      if (!oran) throw IsHatasi(Hesaplama::IcraOraniHataMesaji(h.Aktif.Sb_Maas_Orani()), kRutin);
      std::array<Para, 6> kullanilan = v.Diger.Icra, kesintiler{};
      const Para toplam = Hesaplama::IcraDosyalariniKes(db, kisi.PersonelNo, h.AktifAy,
                                                        Hesaplama::IcraSiniri(r.NetTutar, *oran), r.NetTutar,
                                                        kullanilan, kesintiler);
      r.IcraKesintisi[0] = toplam;
      for (std::size_t i = 0; i < 6; ++i) r.IcraKesintisi[i + 1] = kesintiler[i];
      r.KesintiToplami += toplam;
      r.NetTutar -= toplam;
    }

    // What the row was paid by: the month's premium rates and the coefficient of the hourly rates.
    r.PrimOranlari = Hesaplama::AyinPrimOranlari(h.Sabit());
    r.MaasKatsayisi = k.MaasKatsayisi;

    // Inside the person's unit, which keeps or drops his rows together.
    yazici.detaylariYaz(k, kisi.PersonelNo);
    if (r.SaatToplami > 0 || (ayriAy && (h.AktifAy == 1 || h.AktifAy == 7)))
      yazici.hesabiYaz(sonucAyi, kisi.PersonelNo, r);
    is->commit();
    return r;
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRutin);
  }
}

}  // namespace

CalistirmaSonucu TumunuHesapla(const Donem& donem, const EkDersHesapHazirligi& h,
                               const std::vector<HesapKisisi>& kisiler,
                               const std::function<void(int, int, const QString&)>& ilerleme) {
  CalistirmaSonucu s;
  if (h.Rakamlar) s.OnayliKatsayiNotu = h.Rakamlar->onayNotu();
  // Inside the caller's unit no savepoint of the run's own is taken: each person's savepoint then
  // sits right under the transaction, and releasing it drops only that person's undo records
  // (under a savepoint spanning the run, every release walks the undo records of all persons
  // before him).
  // Each person's calculation is a checked unit of its own (EkdersHesapla's KisiBirimi): a person
  // whose number moved since the list was read is passed over and named in Hatalar.
  std::optional<mvx::db::UnitOfWork> is;
  if (!donem.BordroDb.inTransaction()) is.emplace(donem.BordroDb);
  // The month's persons, read once inside the run's unit (nobody else writes meanwhile): each
  // listed person is checked against them rather than by queries of his own over the month; so are
  // the rows his calculation reads.
  EkDersDonemBilgisi k = h.Kurulum;
  const bool matrahGerekir =
      std::any_of(kisiler.begin(), kisiler.end(), [](const HesapKisisi& p) { return p.Kisi.PersonelTuru != 12; });
  Calistirma calistirma(donem.BordroDb, h, k, matrahGerekir);
  int sira = 0;
  for (const HesapKisisi& kisi : kisiler) {
    ++sira;
    if (ilerleme) ilerleme(sira, int(kisiler.size()), kisi.AdSoyad);
    for (std::size_t i = 0; i < k.Turler.size(); ++i) {
      k.Turler[i].SaatToplami = i < kisi.Saatler.size() ? kisi.Saatler[i] : 0;
      k.Turler[i].UcretToplami = Para();
    }
    try {
      hesapla(donem, h, kisi.Kisi, k, nullptr, &calistirma);
      ++s.Hesaplanan;
    } catch (const std::exception& e) {
      // A figure of the month refused: nobody can be paid; the run's unit undoes who was written.
      if (Hesaplama::RakamReddiMi(e)) throw;
      // A refusal that names the person already is not named twice.
      const QString metin = HataMetni(e);
      const QString ad = kisi.AdSoyad.simplified();
      if (!ad.isEmpty() && metin.startsWith(ad + QStringLiteral(": ")))
        s.Hatalar << QStringLiteral("%1 - %2").arg(kisi.Kisi.PersonelNo).arg(metin);
      else
        s.Hatalar << QStringLiteral("%1 - %2: %3").arg(kisi.Kisi.PersonelNo).arg(kisi.AdSoyad, metin);
    }
  }
  if (is) is->commit();
  return s;
}

QString KisiHesapMetni(const QString& adSoyad, const EkDersSonucu& s) {
  return QStringLiteral("%1 için ek ders hesabı yapıldı: %2 saat, net ödenecek %3 TL.")
      .arg(adSoyad.trimmed())
      .arg(s.SaatToplami)
      .arg(s.NetTutar.toRegionalText(2, true));
}

QString CalistirmaSonucuMetni(const CalistirmaSonucu& s) {
  QString metin = QStringLiteral("Ek ders hesabı tamamlandı: %1 personelin hesabı yapıldı").arg(s.Hesaplanan);
  const QString not_ = s.OnayliKatsayiNotu.isEmpty() ? QString() : QStringLiteral("\n\n") + s.OnayliKatsayiNotu;
  if (s.Hatalar.isEmpty()) return metin + u'.' + not_;
  return metin + QStringLiteral(", %1 personelin hesabı yapılamadı.\n\nHesaplanamayan personel:\n\n").arg(s.Hatalar.size()) +
         s.Hatalar.join(u'\n') + not_;
}

}  // namespace Module_EkDers
