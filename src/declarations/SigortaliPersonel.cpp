#include "declarations/SigortaliPersonel.h"

#include "common/Hata.h"
#include "common/Iban.h"
#include "common/Okuyucular.h"
#include "declarations/BildirgeOrtak.h"
#include "declarations/TopluPersonel.h"
#include "personnel/PersonelKaydi.h"
#include "personnel/PersonelKodlamalari.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace SigortaliPersonel {

namespace {

using MGenel::NullToCurrency;
using MGenel::NullToTrimmedString;

using Bildirge::ortak::tarihOku;

// What a save may write besides the page's own columns.
const QStringList& kuralSutunlari() {
  static const QStringList l{QStringLiteral("Per_AYAR"), QStringLiteral("Per_Kadro_Durumu"),
                             QStringLiteral("Per_Islem_Tarihi")};
  return l;
}

}  // namespace

QList<ListeSatiri> PersonelListele(const Donem& donem, const QString& harf, bool ayrilanlarGozukmesin) {
  const bool hepsi = harf.isEmpty() || harf == u"*";
  QString sql = QStringLiteral(
      "SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_TcKimlikNo, Per_Ucretli, Per_Kadro_Durumu, Per_Islem_Tarihi "
      "FROM Personel_Genel WHERE (Per_Ucretli = 2 OR Per_Ucretli = 3) AND Per_Ay = ?");
  if (hepsi)
    sql += QStringLiteral(" ORDER BY Per_Sira_No");
  else
    sql += QStringLiteral(" AND substr(TRIM(Per_Ad), 1, 1) = ? COLLATE TR ORDER BY Per_Ad COLLATE TR, Per_Soyad COLLATE TR");
  const mvx::db::Params p = hepsi ? mvx::db::Params{donem.Ay} : mvx::db::Params{donem.Ay, harf};
  const QDate referans = ayrilanlarGozukmesin ? TopluPersonel::AyrilanlarReferansTarihi(donem) : QDate();
  QList<ListeSatiri> l;
  for (mvx::db::Cursor c = donem.BordroDb.query(sql, p); c.next();) {
    if (ayrilanlarGozukmesin) {
      const int kod = Personel::IslemKodu(NullToTrimmedString(c, 5));
      const QDate ayrilis = tarihOku(c.value(6));
      if (kod >= 2 && kod <= 5 && ayrilis.isValid() && referans > ayrilis) continue;
    }
    ListeSatiri s;
    s.no = qint32(NullToCurrency(c, 0).toLongBankers());
    s.ad = NullToTrimmedString(c, 1);
    s.soyad = NullToTrimmedString(c, 2);
    s.tcKimlikNo = NullToTrimmedString(c, 3);
    s.ucretli = int(NullToCurrency(c, 4).toLongBankers());
    l.append(s);
  }
  return l;
}

const QStringList& SayfaSutunlari() {
  static const QStringList l{
      QStringLiteral("Per_Ad"), QStringLiteral("Per_Soyad"), QStringLiteral("Per_Derece"), QStringLiteral("Per_Kademe"),
      QStringLiteral("Per_TcKimlikNo"), QStringLiteral("Per_Kurulusa_Ilk_Giris_Tarihi"),
      QStringLiteral("Per_CocukSayisi_18_Ustu"), QStringLiteral("Per_Brans"), QStringLiteral("Per_OgrenimDurumu"),
      QStringLiteral("Per_Uyruk"), QStringLiteral("Per_MedeniHal"), QStringLiteral("Per_Es_Durumu"),
      QStringLiteral("Per_Sakatlik_Derece"), QStringLiteral("Per_EkMatrah_Plus"), QStringLiteral("Per_ISKUR_MeslekKodu"),
      QStringLiteral("Per_BES_Sirketi"), QStringLiteral("Per_BireyselEmeklilikOrani"),
      QStringLiteral("Per_Banka_Hesap_No"), QStringLiteral("Per_Cep_Tel"), QStringLiteral("Per_Ucretli"),
      QStringLiteral("Per_Nufus_Cinsiyet"), QStringLiteral("Per_Nufus_Seri_No"), QStringLiteral("Per_Baba_Adi"),
      QStringLiteral("Per_Ana_Adi"), QStringLiteral("Per_Dogum_Yeri"), QStringLiteral("Per_Dogum_Tarihi"),
      QStringLiteral("Per_Din"), QStringLiteral("Per_Kan_Grup"), QStringLiteral("Per_Kizlik_Soyadi"),
      QStringLiteral("Per_Il"), QStringLiteral("Per_Ilce"), QStringLiteral("Per_Mahalle_Koy"),
      QStringLiteral("Per_Nufus_Cilt"), QStringLiteral("Per_Aile_Sira_No"), QStringLiteral("Per_Nufus_Sira_No"),
      QStringLiteral("Per_Verildigi_Nufus"), QStringLiteral("Per_Nufus_Verilis_Nedeni"),
      QStringLiteral("Per_Nufus_Verilis_tarih"), QStringLiteral("Per_Nufus_Kayit_No"), QStringLiteral("Per_Icra_Top"),
      QStringLiteral("Per_Icra_Odenen"), QStringLiteral("Per_Icra"), QStringLiteral("Per_Nafaka"),
      QStringLiteral("Per_Bireysel_Emeklilik"), QStringLiteral("Per_VazifeHarpMalulu"),
      QStringLiteral("Per_BaskaKurumdaCalisiyor"), QStringLiteral("Per_ResmiGoreviVar")};
  return l;
}

QVariantList Gorunum(const mvx::db::Database& db, int siraNo, int ay) {
  const QList<QVariantList> l = Cakisma::Satirlar(
      db,
      QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?")
          .arg((SayfaSutunlari() + kuralSutunlari()).join(QStringLiteral(", "))),
      {siraNo, ay});
  return l.isEmpty() ? QVariantList() : l.first();
}

Cakisma::Kisi YuklenenKisi(int siraNo, int ay, const QVariantList& yuklenen) {
  auto deger = [&](const char* sutun) {
    const qsizetype i = SayfaSutunlari().indexOf(QLatin1String(sutun));
    return i >= 0 && i < yuklenen.size() && !yuklenen[i].isNull() ? yuklenen[i].toString() : QString();
  };
  return Cakisma::KisiYap(siraNo, ay, deger("Per_TcKimlikNo"), deger("Per_Ad"), deger("Per_Soyad"));
}

KayitSonucu Kaydet(const Donem& donem, int siraNo, YeniMi yeni, const Sayfa& sayfa, const QVariantList& yuklenen,
                   const Cakisma::Soru& soru) {
  const mvx::db::Database& db = donem.BordroDb;
  int no = siraNo;
  const bool varOlan = yeni == YeniMi::Hayir;
  // A typed IBAN is checked before anything is written (the loaded one may stay as it is).
  {
    const qsizetype i = SayfaSutunlari().indexOf(QStringLiteral("Per_Banka_Hesap_No"));
    const QString eski = i >= 0 && i < yuklenen.size() ? yuklenen.at(i).toString() : QString();
    if (const QString hata = Iban::GirisHatasi(QStringLiteral("Banka No (IBAN) 1"), sayfa.kayit.Per_Banka_Hesap_No, eski);
        !hata.isEmpty())
      throw IsHatasi(hata);
  }
  auto oku = [&] { return varOlan ? Gorunum(db, siraNo, donem.Ay) : QVariantList(); };
  auto farkli = [varOlan](const QVariantList& a, const QVariantList& b) { return !(varOlan && a.isEmpty()) && a != b; };
  auto yaz = [&](const QVariantList& gorunum) {
    if (varOlan && gorunum.isEmpty()) return false;  // the row went meanwhile
    if (yeni == YeniMi::Evet) no = Personel::SonrakiPersonelNo(db);
    Personel::PersonelGenel k = sayfa.kayit;
    k.Per_Sira_No = no;
    k.Per_Ay = donem.Ay;
    k.Per_Derece = 1;
    k.Per_Kademe = 1;
    QStringList sutunlar = SayfaSutunlari();
    const std::optional<Personel::PersonelGenel> saklanan = Personel::PersonelOku(db, no, donem.Ay);
    k.Per_AYAR = Personel::AyarEkdersAgiYaz(saklanan ? saklanan->Per_AYAR : QString(), sayfa.ekdersAgiYok);
    sutunlar << QStringLiteral("Per_AYAR");
    if (sayfa.cikisTarihiDegisti) {
      if (sayfa.kayit.Per_Islem_Tarihi.isValid()) {
        k.Per_Kadro_Durumu = kProcessAyrilma;
        sutunlar << QStringLiteral("Per_Kadro_Durumu") << QStringLiteral("Per_Islem_Tarihi");
      } else if (saklanan && Personel::IslemKodu(saklanan->Per_Kadro_Durumu) == 2) {
        k.Per_Kadro_Durumu.clear();
        k.Per_Islem_Tarihi = QDate();
        sutunlar << QStringLiteral("Per_Kadro_Durumu") << QStringLiteral("Per_Islem_Tarihi");
      }
    }
    Personel::PersonelYaz(db, k, sutunlar);
    return true;
  };
  const QString rutin = QStringLiteral("Frm_PersonelBilgileriSGK::PersonelBilgileriKaydet");
  // An existing person's row is written only while it is still his (a renumbering or a transfer
  // may have given his number to someone else since the page loaded him).
  const Cakisma::Kisi kisi = YuklenenKisi(siraNo, donem.Ay, yuklenen);
  // A new person's rows: the writer makes his number (the next one, inside its unit of work).
  std::optional<Numaralama::YazmaTuru> yeniKisi;
  if (!varOlan) yeniKisi.emplace(db, Numaralama::Birim::YeniKisi);
  const Cakisma::Sonuc sonuc = varOlan ? Cakisma::KisiKaydet(db, kisi, {&db}, yuklenen, oku, farkli, soru, yaz, rutin)
                                       : Cakisma::Kaydet({&db}, yuklenen, oku, farkli, soru, yaz, rutin);
  return {sonuc, sonuc == Cakisma::Sonuc::Kaydedildi ? no : 0};
}

QStringList AyniKimlikNoluKisiler(const Donem& donem, const QString& tcKimlikNo) {
  QStringList l;
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad FROM Personel_Genel WHERE Per_Ay = ? AND "
                          "TRIM(Per_TcKimlikNo) = ? ORDER BY Per_Sira_No"),
           {donem.Ay, tcKimlikNo.trimmed()});
       c.next();)
    l << QStringLiteral("%1 - %2 %3")
             .arg(NullToCurrency(c, 0).toLongBankers())
             .arg(NullToTrimmedString(c, 1), NullToTrimmedString(c, 2));
  return l;
}

std::optional<Personel::KopyaSonucu> Kopyala(const Donem& donem, const Personel::AramaSatiri& kaynak,
                                              const QString& tcKimlikNo) {
  Numaralama::YazmaBirimi is(donem.BordroDb, Numaralama::Birim::YeniKisi);  // the copy's number is made here
  std::optional<Personel::KopyaSonucu> sonuc = Personel::PersonelKopyala(donem, kaynak, tcKimlikNo);
  if (!sonuc) return sonuc;
  donem.BordroDb.execute(
      QStringLiteral("UPDATE Personel_Genel SET Per_Ucretli = 3 WHERE Per_Sira_No = ? AND Per_Ay = ? AND "
                     "(Per_Ucretli IS NULL OR Per_Ucretli <> 2)"),
      {sonuc->siraNo, donem.Ay});
  is.commit();
  return sonuc;
}

}  // namespace SigortaliPersonel
