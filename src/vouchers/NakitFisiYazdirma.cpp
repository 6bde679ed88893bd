/*
 * Turns a filled-in voucher into the content of the payment order, and writes the signatories'
 * file. BaskiHazirla reads the month's constants, has BilgiHazirla build the table lines, and then
 * copies head, payee, totals and texts into one result. No state is kept between calls. The
 * database is only read here; the signatories' file is written by a separate call, and
 * BaskiHazirla takes the signatories from its input instead of reading that file.
 */
#include "vouchers/NakitFisiYazdirma.h"

#include <QDir>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "engine/KesintiOrtak.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"

namespace NakitFisi {

namespace {

// Leaves sira at 0, because the line gets its number only when BilgiHazirla appends it. The two
// code arguments matter only when kodlu is true.
BaskiSatiri satirdan(const TanimSatiri& t, const SatirTutari& s, bool kodlu, const QString& kurumsalKod,
                     const QString& birimKodu) {
  BaskiSatiri b;
  b.hesapKodu = t.hesapKodu;
  b.fonksiyonel = t.fonksiyonel;
  b.finansKodu = t.finansKodu;
  b.ekonomik = t.ekonomik;
  // A missing amount counts as zero, so both print as an empty cell.
  const Para borc = s.borc.value_or(Para()), alacak = s.alacak.value_or(Para());
  b.borc = borc.isZero() ? QString() : HucreMetni(s.borc);
  b.alacak = alacak.isZero() ? QString() : HucreMetni(s.alacak);
  b.ayrinti = t.aciklama;
  if (kodlu) {
    // "12345678" gives 12, 34, 56 and 78. A shorter code leaves the later parts empty, since mid
    // past the end returns an empty string.
    for (int i = 0; i < 4; ++i) b.kurumsal[size_t(i)] = kurumsalKod.mid(i * 2, 2);
    b.birimKod = birimKodu.left(3);
  }
  return b;
}

BaskiSatiri detaydan(const DetaySatiri& d) {
  BaskiSatiri b;
  b.hesapKodu = d.hesapKodu;
  b.fonksiyonel = d.fonksiyonel;
  b.finansKodu = d.finansKodu;
  b.ekonomik = d.ekonomik;
  b.borc = d.borc.value_or(Para()).isZero() ? QString() : HucreMetni(d.borc);
  b.alacak = d.alacak.value_or(Para()).isZero() ? QString() : HucreMetni(d.alacak);
  b.ayrinti = d.ad;
  return b;
}

}  // namespace

BaskiTablosu BilgiHazirla(const Tanim& t, const Satirlar& satirlar, const DetayListesi& sendikalar,
                          const DetayListesi& besler, const QString& kurumsalKod, const QString& birimKodu) {
  BaskiTablosu tablo;
  // Numbers a line by its place in the print table, not by its line in the definition, so skipped
  // lines leave no gaps in the numbering.
  const auto ekle = [&](BaskiSatiri b) {
    b.sira = int(tablo.satirlar.size()) + 1;
    tablo.satirlar << b;
  };
  // A list row is dropped only when both its debit and its credit are zero or missing.
  const auto detayEkle = [&](const DetayListesi& liste) {
    for (const DetaySatiri& d : liste)
      if (!d.borc.value_or(Para()).isZero() || !d.alacak.value_or(Para()).isZero()) ekle(detaydan(d));
  };
  for (int r = 0; r < kSatirSayisi; ++r) {
    const TanimSatiri& ts = t.satirlar[size_t(r)];
    const SatirTutari& st = satirlar[size_t(r)];
    if (ts.kalem == kBosKalem) continue;
    const bool sifir = st.borc.value_or(Para()).isZero() && st.alacak.value_or(Para()).isZero();
    // The list stands in for the definition line: the line's own amounts are not looked at, and an
    // empty list prints nothing.
    if (ts.kalem == kBireyselEmeklilik) {
      detayEkle(besler);
    } else if (ts.kalem == kSendika && t.baslik.bytSendikalarAyriAyri) {
      detayEkle(sendikalar);
    } else if (ts.kalem == kSendika) {
      // The summed union line prints without the institutional and unit codes, unlike the ordinary
      // lines below.
      if (!sifir) ekle(satirdan(ts, st, false, kurumsalKod, birimKodu));
    } else if (!sifir) {
      ekle(satirdan(ts, st, true, kurumsalKod, birimKodu));
    }
  }
  // Must be taken before the fillers are added, or they would be counted as voucher lines.
  tablo.yazilacakSatirSayisi = int(tablo.satirlar.size());
  // Five voucher lines get fillers numbered 6 to 28, while 30 lines get none. A voucher with
  // nothing to print stays an empty table.
  if (tablo.yazilacakSatirSayisi > 0)
    while (tablo.satirlar.size() < kSayfaSatiri) {
      BaskiSatiri bos;
      bos.sira = int(tablo.satirlar.size()) + 1;
      tablo.satirlar << bos;
    }
  return tablo;
}

void OnayDosyasiYaz(const QString& programYolu, int kurumNo, const OnayBilgileri& o) {
  const QString ad = OnayDosyasiAdi(kurumNo);
  // An existing file is reused whatever the letter case of its name; otherwise the path is built
  // from the program folder.
  const QString yol = mvx::io::findNoCase(programYolu, ad).value_or(programYolu + u'/' + ad);
  static const char* const kSatirlar[] = {"başlığı", "adı soyadı", "unvanı"};
  QList<DosyaDegeri> kayitlar;
  // The records run field by field, not block by block: four headings, then four names, then four
  // titles. For example k = 5 is block 5 % 4 = 1, field 5 / 4 = 1, the second signatory's name.
  for (int k = 0; k < 12; ++k)
    kayitlar.append({QStringLiteral("%1. onayın %2").arg(k % 4 + 1).arg(QString::fromUtf8(kSatirlar[k / 4])),
                     o.bloklar[size_t(k % 4)][size_t(k / 4)]});
  kayitlar.append({QStringLiteral("Onay açıklaması"), o.aciklama});
  // Checked before the writer is created, so a refused text leaves the stored file as it was. The
  // record names serve this check; only the values are written.
  DegerleriDenetle(yol, kayitlar, QStringLiteral("NakitFisi:OnayDosyasiYaz"));
  mvx::io::LineFileWriter dosya(yol, mvx::io::TextEncoding::Utf8);
  for (const DosyaDegeri& k : kayitlar) dosya.write({k.deger});
  if (!dosya.save()) throw IsHatasi(dosya.errorString());
}

QString YaziIle(const Para& tutar, const QString& paraBirimi, const QString& kurusBirimi) {
  return Genel_Module_1::TutarYaziylaDiyezli(tutar, paraBirimi, kurusBirimi);
}

NakitFisiBaskisi BaskiHazirla(const Donem& d, const FisBilgileri& f, bool icmal, const QString& paraBirimi,
                              const QString& kurusBirimi) {
  NakitFisiBaskisi b;
  const std::optional<Sabitler::SabitBilgileri> sabit = Sabitler::SabitBilgileriOku(d.BordroDb, d.Ay);
  // A month without constants gives blank institution fields instead of an error.
  const Sabitler::SabitBilgileri s = sabit.value_or(Sabitler::SabitBilgileri{});
  const TanimBasligi& t = f.tanim.baslik;
  b.tablo =
      BilgiHazirla(f.tanim, f.satirlar, f.sendikalar, f.besler, s.Sb_KurumsalKod.trimmed(), s.Sb_BirimKodu.trimmed());
  b.icmal = icmal;
  b.kurumsalKodTam = t.bytKurumsalKodBasliktatamCiksin;
  b.sayistayVizesi = t.bytSayistayVizesi;
  b.paraBirimi = paraBirimi;
  b.kurusBirimi = kurusBirimi;

  b.kurumAdi = s.Sb_BagliOlduguKurum.trimmed();
  b.aktifKurumAdi = d.KurumAdi;
  // Without the institution it belongs to, "Kurum Adı" names the institution itself (not again on
  // the line under "Birim Adı").
  if (b.kurumAdi.isEmpty()) std::swap(b.kurumAdi, b.aktifKurumAdi);
  b.islemTarihi = f.islemTarihi;
  b.yevmiyeNo = t.tetkik[4];
  b.neden1 = t.nedenler[0];
  b.neden2 = t.nedenler[1];
  // The summed voucher leaves these fields empty and also ignores kisiPerNo, because the person is
  // looked up inside this block.
  if (!icmal) {
    b.birimAdi = s.Sb_BirimAdi.trimmed();
    b.saymanlikAdi = s.Sb_Kurum_Saymanlik_Adi.trimmed();
    b.saymanlikKodu = s.Sb_SaymanlikKodu.trimmed();
    b.kurumSaymanlikNo = s.Sb_Saymanlik_Kurum_No.trimmed();
    b.kurumsalKod = s.Sb_KurumsalKod.trimmed();
    b.birimKodu = s.Sb_BirimKodu.trimmed();
    b.butceYili = d.CalismaYili;
    b.vergiDairesi = s.Sb_VergiDairesi.trimmed();
    b.ilgiliAdi = t.txtAdiSoyadi.trimmed();
    b.ilgiliKimlik = t.txtKimlikNo.trimmed();
    // Only the first hyphen separates the number from the name: "1 - ABC-D" gives "ABC-D". Text
    // without a hyphen gives no bank name.
    const qsizetype tire = f.bankaMetni.indexOf(u'-');
    b.bankaAdi = tire < 0 ? QString() : f.bankaMetni.mid(tire + 1).trimmed();
    b.bankaHesapNo = f.hesapNo.trimmed();
    b.subeSaymanlikNo = f.subeSaymanlikNo.trimmed();
    if (f.kisiPerNo >= 1) {
      mvx::db::Cursor c = d.BordroDb.query(
          QStringLiteral(
              "SELECT Per_Ad, Per_Soyad, Per_TcKimlikNo, Per_Banka_Hesap_No, Per_Vergi_No FROM Personel_Genel "
              "WHERE Per_Sira_No = ? AND Per_Ay = ?"),
          {f.kisiPerNo, d.Ay});
      // The person's row replaces name, identity and account number; bank name and branch number
      // stay as taken from the screen.
      if (c.next()) {
        b.ilgiliAdi = MGenel::NullToTrimmedString(c.value(0)) + u' ' + MGenel::NullToTrimmedString(c.value(1));
        b.ilgiliKimlik = MGenel::NullToTrimmedString(c.value(2));
        const QString vergiNo = MGenel::NullToTrimmedString(c.value(4));
        if (!vergiNo.isEmpty()) b.ilgiliKimlik += QStringLiteral(" / ") + vergiNo;
        b.bankaHesapNo = MGenel::NullToTrimmedString(c.value(3));
      } else {
        b.ilgiliAdi.clear();
        b.ilgiliKimlik.clear();
        b.bankaAdi.clear();
        b.bankaHesapNo.clear();
        b.subeSaymanlikNo.clear();
      }
    }
  }

  const KalemToplamlari& k = f.toplamlar;
  b.toplamBorc = k.borc;
  b.toplamAlacak = k.alacak;
  // With asilBorc 1000, asilKesinti 200 and ogi 50, the budget expense is 950. The payable is 750,
  // or 800 with bytYansitma, which does not deduct ogi.
  b.butceGideri = k.asilBorc - k.ogi;
  b.ogi = k.ogi;
  b.agiSatiri = !Hesaplama::IstisnaKurallari(d) || !b.ogi.isZero();
  b.kesinti = k.asilKesinti;
  b.odenecek = t.bytYansitma ? k.asilBorc - k.asilKesinti : k.asilBorc - k.asilKesinti - k.ogi;
  b.yaziIleBrut = YaziIle(b.butceGideri, b.paraBirimi, b.kurusBirimi);
  b.yaziIleNet = YaziIle(b.odenecek, b.paraBirimi, b.kurusBirimi);
  b.onaylar = f.onaylar;
  for (int i = 0; i < 8; ++i) b.tetkik[size_t(i)] = t.tetkik[size_t(i)];
  // The ninth examiner row is the document's amount, left empty when it is 0.
  b.tetkik[8] = t.dblTutari == 0 ? QString() : MGenel::FormatAmount(t.dblTutari);
  for (int i = 0; i < 6; ++i) b.ekler[size_t(i)] = t.nedenler[size_t(i + 2)];
  return b;
}

}  // namespace NakitFisi
