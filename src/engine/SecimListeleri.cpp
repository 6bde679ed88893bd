/*
 * Turns rows of the period's databases into the texts of selection lists, and turns a chosen text
 * back into a number, an amount or a column value. The layout of an item is a contract inside the
 * file: FarkAyiNo and BankaSiraNoAl parse by position what FarkAylari and Bankalar wrote, so a
 * change to one format needs the matching change in its parser. The functions keep no state
 * between calls and work from the Donem they are given. Only FarkAylari and OzelKesintiTutariBul
 * catch database errors; elsewhere these reach the caller.
 */
#include "engine/SecimListeleri.h"

#include <exception>

#include "common/Okuyucular.h"
#include "engine/MotorOkuyuculari.h"
#include "platform/db/Schema.h"

namespace genelmodule {

using MGenel::NullToCurrency;
using MGenel::NullToTrimmedString;

// The number must follow the four letters of "Fark" directly, and the two blanks after it keep the
// "(" out of the two characters that FarkAyiNo reads.
QStringList FarkAylari(const Donem& donem) {
  QStringList l;
  try {
    for (mvx::db::Cursor c = donem.BordroDb.query(
             QStringLiteral("SELECT Sb_Fark_Ay, Sb_Fark_Aciklama FROM Sabit_Fark_Bilgileri WHERE Sb_Ay = ? "
                            "ORDER BY Sb_Fark_Ay"),
             {donem.Ay});
         c.next();)
      l << QStringLiteral("Fark%1  (%2) ").arg(mvx::common::degerMetni(c.value(0)), NullToTrimmedString(c.value(1)));
  } catch (const std::exception&) {
    // The list keeps what was read.
  }
  return l;
}

// Positions count from 0: "Fark1  (Ocak farkı) " gives "1 " and so 1, "Fark12  (" gives 12. A
// period number can therefore have two digits at most.
int FarkAyiNo(const QString& oge) { return int(NullToCurrency(oge.mid(4, 2)).toLongBankers()); }

QStringList Bankalar(const Donem& donem) {
  QStringList l;
  for (mvx::db::Cursor c = donem.BordroDb.query(QStringLiteral(
           "SELECT BankaSiraNo, BankaAdi, BankaSubesi FROM Sabit_BankaBilgileri ORDER BY BankaSiraNo"));
       c.next();)
    l << QStringLiteral("%1 - %2 %3")
             .arg(QString::number(NullToCurrency(c.value(0)).toLongBankers()), NullToTrimmedString(c.value(1)),
                  NullToTrimmedString(c.value(2)));
  return l;
}

// Cutting at the first "-" is enough because the number leads the item: "2 - A-B Merkez" gives "2
// ", trimmed to 2, whatever hyphens the names hold.
int BankaSiraNoAl(const QString& oge) {
  const qsizetype tire = oge.indexOf(u'-');
  if (oge.isEmpty() || tire < 0) return 0;
  const qint64 no = NullToCurrency(oge.left(tire).trimmed()).toLongBankers();
  // A number outside 0..255 becomes 0, the same answer as for a text without a bank: 255 stays
  // 255, 256 gives 0.
  return no >= 0 && no <= 255 ? int(no) : 0;
}

// Reads in two stages: the institution's own row first, because its BankaKodu and BankaSubeSiraNo
// are the keys for the bank and branch rows of the shared database.
SeciliBanka BankaBilgileriniOku(const Donem& donem, int bankaSiraNo) {
  SeciliBanka b;
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT BankaKodu, BankaSubeKodu, BankaKurumHesapNo, BankaFirmaKodu, BankaAdi, BankaSubesi, "
                     "BankaSubeSiraNo FROM Sabit_BankaBilgileri WHERE BankaSiraNo = ?"),
      {bankaSiraNo});
  // Without the institution's row there are no keys, so the shared database is not asked and the
  // defaults are returned.
  if (!c.next()) return b;
  b.bankaKodu = int(NullToCurrency(c.value(0)).toLongBankers());
  b.subeKodu = NullToTrimmedString(c.value(1));
  b.kurumHesapNo = NullToTrimmedString(c.value(2));
  b.firmaKodu = NullToTrimmedString(c.value(3));
  b.bankaVeSube = NullToTrimmedString(c.value(4)) + u' ' + NullToTrimmedString(c.value(5));
  b.subeSiraNo = qint32(NullToCurrency(c.value(6)).toLongBankers());

  const QVariant dosya =
      donem.SabitDb.lookup(QStringLiteral("SELECT BankaDisketDosyaAdi FROM Bankalar WHERE BankaKodu = ?"), {b.bankaKodu});
  b.dosyaAdi = NullToTrimmedString(dosya);
  // BankaSubeleri is searched by the row's BankaSubeSiraNo, not by the `bankaSiraNo` the caller
  // passed, although the column is also called BankaSiraNo.
  mvx::db::Cursor s = donem.SabitDb.query(
      QStringLiteral("SELECT BankaEmailAdresi, BankaSubeKodu FROM BankaSubeleri WHERE BankaSiraNo = ?"),
      {b.subeSiraNo});
  if (s.next()) {
    b.subeEmailAdresi = NullToTrimmedString(s.value(0));
    const QString subeKodu = NullToTrimmedString(s.value(1));
    // The code read from the institution's row stays in place when the branch row is missing or
    // its code is blank.
    if (!subeKodu.isEmpty()) b.subeKodu = subeKodu;
  }
  return b;
}

QStringList OzelKesintiler(const Donem& donem) {
  QStringList l;
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Sb_Ozel_Kes_No, Sb_Kesinti_Turu FROM Sabit_Ozel_Kesintiler WHERE Sb_Ay = ? "
                          "ORDER BY Sb_Ozel_Kes_No"),
           {donem.Ay});
       c.next();) {
    const QString tur = NullToTrimmedString(c.value(1));
    if (tur.isEmpty()) continue;
    // The kind is filled in by the last arg call, so a "%1" inside it is not taken for a
    // placeholder. Numbers are padded to two digits, not cut: 3 gives "03", 12 gives "12".
    l << QStringLiteral("%1-%2").arg(NullToCurrency(c.value(0)).toLongBankers(), 2, 10, QLatin1Char('0')).arg(tur);
  }
  return l;
}

Para OzelKesintiTutariBul(const Donem& donem, qint32 kisiNo, const QString& tur) {
  try {
    const QString aranan = tur.trimmed();
    mvx::db::Cursor c = donem.BordroDb.query(
        QStringLiteral("SELECT Per_OzelKesinti_Turu, Per_OzelKesinti_Tutari FROM Personel_OzelKesinti "
                       "WHERE Per_Sira_No = ? AND Per_Ay = ? AND Per_OzelKesinti_Turu = ?"),
        {kisiNo, donem.Ay, aranan});
    // The kind is compared again after trimming, case-sensitively, so a row that the database
    // matched more loosely does not count. Only the first row is looked at.
    if (c.next() && NullToTrimmedString(c.value(0)) == aranan) return Hesaplama::ParaDegeriAl(c.value(1));
  } catch (const std::exception&) {
  }
  return Para();
}

namespace {

// Ties a caption to its column; both strings are literals, so the pointers stay valid for the
// whole run.
struct Kolon {
  const char* baslik;  // UTF-8
  const char* sutun;
  bool sonuc = false;  // in Personel_Aylik_Hesap, else Personel_Genel
};
// The captions serve as lookup keys, compared exactly with case and accents, so changing one here
// makes texts stored or passed with the old spelling find nothing. Their order is the order of
// KolonBasliklari.
constexpr Kolon kKolonlar[] = {
    {"Derece", "Per_Derece"},
    {"Kademe", "Per_Kademe"},
    {"Gösterge", "Per_Gosterge"},
    {"Ekgösterge", "Per_EkGosterge"},
    {"İsim", "Per_Ad"},
    {"Soyad", "Per_Soyad"},
    {"Dogum Tarihi", "Per_Dogum_Tarihi"},
    {"Cinsiyet", "Per_Nufus_Cinsiyet"},
    {"Karne No", "Per_Karne_No"},
    {"Karne Seri No", "Per_KarneSeri"},
    {"Karne Gecerlilik Suresi", "Per_Karne_Gecerlilik_Suresi"},
    {"Müktesep Derece", "Per_Muktesep_Derece"},
    {"Müktesep Kademe", "Per_Muktesep_Kademe"},
    {"Müktesep Gösterge", "Per_Muktesep_Gos"},
    {"Müktesep Ekgösterge", "Per_Muktesep_EkGos"},
    {"Medeni Hal", "Per_MedeniHal"},
    {"Sendika Adı", "Per_Sendika_Adi"},
    {"Sendika No", "Per_Sendika_No"},
    {"Rapor Günü", "Per_Bu_Ay_Rapor_Gun"},
    {"Toplam Rapor Günü", "Per_Toplam_Rapor_Gun"},
    {"Görevi", "Per_Gorev"},
    {"Kıdem Yılı", "Per_KidemYili"},
    {"Kıdem Ayı", "Per_KidemAy"},
    {"Özel Sigorta", "Per_Ozel_Sigorta"},
    {"Çocuk Sayısı", "Per_CocukSayisi"},
    {"Çocuk Sayısı_0_6", "Per_CocukSayisi_0_6"},
    {"Çocuk Sayısı_7_18", "Per_CocukSayisi_7_18"},
    {"Kadro Durumu", "Per_Kadro_Durumu"},
    {"İşe İlk Giriş Tarihi", "Per_Ise_Ilk_Giris_Tarihi"},
    {"Mebsis No", "Per_Mebsis_No"},
    {"Banka Hesap No", "Per_Banka_Hesap_No"},
    {"Emekli Sicil No", "Per_Emekli_Sicil_No"},
    {"Kuruluş Sicil No", "Per_Kurulus_Sicil_No"},
    {"İlksan Sicil No", "Per_ilksan_Sicil_No"},
    {"Görev Yeri (Okul)", "Per_Gorev_Yeri_Okul"},
    {"Görev Yeri (İlçe)", "Per_Gorev_Yeri_Il_Ilce"},
    {"Tasarruf Teşvik Numarası", "Per_TTF_Per_No"},
    {"Kart Numarası", "Per_Saymanlik_Personel_Karti"},
    {"Vergi No", "Per_Vergi_No"},
    {"Kimlik No", "Per_TcKimlikNo"},
    {"Branş", "Per_Brans"},
    {"Kontrol Sayısı", "Per_Banka_Hesap_Kontrol_Sayisi"},
    {"İşe Başlama Tarihi", "Per_Ilk_Giris_Tarih"},
    {"Ogrenim Durumu", "Per_OgrenimDurumu"},
    {"Ucretli", "Per_Ucretli"},
    {"İlk Giriş Kesintisi", "Per_GirisArtisi", true},
};

}  // namespace

QStringList KolonBasliklari() {
  QStringList l;
  for (const Kolon& k : kKolonlar) l << QString::fromUtf8(k.baslik);
  return l;
}

QString KolonDegeriBul(const Donem& donem, qint32 kisiNo, const QString& baslik) {
  const Kolon* kolon = nullptr;
  for (const Kolon& k : kKolonlar)
    if (baslik == QString::fromUtf8(k.baslik)) kolon = &k;
  if (!kolon) return {};
  // Both tables are keyed by Per_Sira_No and Per_Ay, which lets one query text serve either.
  const QString tablo = kolon->sonuc ? QStringLiteral("Personel_Aylik_Hesap") : QStringLiteral("Personel_Genel");
  // A column that an older database lacks reads as no value.
  if (!mvx::db::columnExists(donem.BordroDb, tablo, QLatin1String(kolon->sutun))) return {};
  // Table and column names cannot be bound as parameters, so they are put into the text; they come
  // from kKolonlar, never from `baslik`.
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT %1 FROM %2 WHERE Per_Sira_No = ? AND Per_Ay = ?")
          .arg(mvx::db::quoteIdentifier(QString::fromLatin1(kolon->sutun)), tablo),
      {kisiNo, donem.Ay});
  if (!c.next()) return {};
  const QString metin = mvx::common::degerMetni(c.value(0));
  // Trimming serves the comparison only; other values are returned untrimmed. " 0 " gives an empty
  // text, while "10" and "00" stay as they are.
  return metin.trimmed() == QLatin1String("0") ? QString() : metin;
}

}  // namespace genelmodule
