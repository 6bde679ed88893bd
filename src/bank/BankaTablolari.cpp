#include "bank/BankaTablolari.h"

#include <QFileInfo>
#include <QHash>

#include "bank/ArBankaOzelListeleri.h"
#include "bank/BankaListesi.h"
#include "bank/BankaListesiIslemleri.h"
#include "bank/BankaTanimlari.h"
#include "bank/DisketYazici.h"
#include "common/Okuyucular.h"

namespace Banka {

using MGenel::NullToCurrency;
using MGenel::NullToTrimmedString;
using mvx::grid::Sheet;

QString tabloKlasoruDenetle(const QString& klasor) {
  const QString k = klasor.trimmed();
  if (k.isEmpty() || !QFileInfo(k).isDir()) return QStringLiteral("Önce dosyanın kaydedileceği yeri belirtiniz.");
  return {};
}

QString tabloDosyaAdi(const mvx::db::Database& sabitDb, int bankaKodu, const QString& varsayilan) {
  const QString kayitli = NullToTrimmedString(
      sabitDb.lookup(QStringLiteral("SELECT BankaDisketDosyaAdi FROM Bankalar WHERE BankaKodu = ?"), {bankaKodu}));
  QString ad = kayitli.isEmpty() ? varsayilan : kayitli;
  if (!DuzDosyaAdiMi(ad)) return {};
  // The sheet is a real workbook: an older ".xls" name keeps its stem.
  if (ad.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) return ad.chopped(4) + QStringLiteral(".xlsx");
  if (!ad.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) ad += QStringLiteral(".xlsx");
  return ad;
}

QString excelHataMesaji(const QString& neden) {
  return QStringLiteral("Excel aktarımı sırasında hata oluştu:\n") + neden;
}

namespace {

struct KurumBankasiSatiri {
  bool bulundu = false;
  QString subeKodu;
};

// The first of the institution's banks (1 before 2) with the bank's code.
KurumBankasiSatiri kurumBankasi(const Donem& donem, int bankaKodu) {
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT BankaKodu, BankaSubeKodu FROM Sabit_BankaBilgileri ORDER BY BankaSiraNo"));
       c.next();)
    if (NullToCurrency(c.value(0)) == Para(bankaKodu)) return {true, NullToTrimmedString(c.value(1))};
  return {};
}

// The refusals of the TEB and Akbank buttons.
QString bankaDenetle(const KurumBankasiSatiri& b, const genelmodule::SeciliBanka& secili, int bankaKodu,
                     const QString& ad) {
  if (!b.bulundu || b.subeKodu.isEmpty())
    return QStringLiteral("Kurumun çalıştığı banka %1 olmadığı için veya banka şube kodu belirtilmediği için \n"
                          "bu işleme devam edilemez.")
        .arg(ad);
  if (secili.bankaKodu != bankaKodu)
    return QStringLiteral("Kurumun çalıştığı banka %1 olmadığı için bu işlem devam ettirilemez.").arg(ad);
  return {};
}

// The amount as the TEB sheet writes it: the salary alone with two decimals, a sum of sources as
// its plain decimal text.
QString tebTutari(const BankaListesiSecenekleri& s, const Para& tutar) {
  const bool yalnizMaas = s.normalMaas && !s.kistel && !s.terfi && !s.fark && !s.ekDers && !s.fazlaMesai;
  return yalnizMaas ? tutar.toRegionalText(2, false) : mvx::common::degerMetni(QVariant::fromValue(tutar));
}

}  // namespace

QString tabloBankasiDenetle(const Donem& donem, const genelmodule::SeciliBanka& secili, bool teb) {
  const int kod = teb ? kTebBankaKodu : kAkbankKodu;
  return bankaDenetle(kurumBankasi(donem, kod), secili, kod, teb ? QStringLiteral("TEB") : QStringLiteral("Akbank"));
}

BankaTablosu tebTablosu(const Donem& donem, const BankaListesi& liste) {
  BankaTablosu t;
  const KurumBankasiSatiri b = kurumBankasi(donem, kTebBankaKodu);
  t.mesaj = bankaDenetle(b, liste.banka(), kTebBankaKodu, QStringLiteral("TEB"));
  if (!t.olustu()) return t;
  t.dosyaAdi = tabloDosyaAdi(donem.SabitDb, kTebBankaKodu, QStringLiteral("TEB.xls"));
  if (t.dosyaAdi.isEmpty()) {
    t.mesaj = QStringLiteral("TEB için banka tanımlarındaki dosya adı kullanılamaz: dosya adında yalnızca harf, rakam, "
                             "nokta, alt çizgi ve tire bulunabilir.");
    return t;
  }
  mvx::xlsx::Worksheet& s = t.kitap.sheet();
  const double genislikler[] = {20, 20, 10, 15, 10, 10, 28, 20, 15};
  for (int c = 1; c <= 9; ++c) s.setColumnWidth(c, genislikler[c - 1]);
  const QStringList basliklar = {QStringLiteral("AD"),   QStringLiteral("SOYAD"),     QStringLiteral("Şube"),
                                 QStringLiteral("Hesap"), QStringLiteral("Tutar"),    QStringLiteral("Para Kodu"),
                                 QStringLiteral("İban"),  QStringLiteral("Açıklama"), QStringLiteral("Tc.Kimlik No")};
  for (int c = 1; c <= 9; ++c) s.setText(1, c, basliklar[c - 1]);
  s.setBold(1, 1, 1, 9);
  const Sheet& bilgi = liste.bilgi();
  for (int r = 1; r <= bilgi.maxRows(); ++r) {
    const int satir = r + 1;
    const QString hesap = bilgi.text(r, bHesapNo).trimmed();
    s.setText(satir, 1, bilgi.text(r, bAd));
    s.setText(satir, 2, bilgi.text(r, bSoyad));
    s.setText(satir, 3, b.subeKodu);
    s.setText(satir, 4, hesap.right(8));
    s.setText(satir, 5, tebTutari(liste.secenekler(), NullToCurrency(bilgi.text(r, bOdenecek))));
    s.setText(satir, 6, QStringLiteral("TL."));
    s.setText(satir, 7, hesap);
    s.setText(satir, 8, QStringLiteral("MAAŞ"));
    s.setText(satir, 9, bilgi.text(r, bTcKimlikNo));
  }
  return t;
}

BankaTablosu akbankTablosu(const Donem& donem, const BankaListesi& liste) {
  BankaTablosu t;
  const KurumBankasiSatiri b = kurumBankasi(donem, kAkbankKodu);
  t.mesaj = bankaDenetle(b, liste.banka(), kAkbankKodu, QStringLiteral("Akbank"));
  if (!t.olustu()) return t;
  t.dosyaAdi = tabloDosyaAdi(donem.SabitDb, kAkbankKodu, QStringLiteral("Akbank.xls"));
  if (t.dosyaAdi.isEmpty()) {
    t.mesaj = QStringLiteral("Akbank için banka tanımlarındaki dosya adı kullanılamaz: dosya adında yalnızca harf, "
                             "rakam, nokta, alt çizgi ve tire bulunabilir.");
    return t;
  }
  // The tax numbers of the listed persons, read while each still holds the number he was listed at.
  const Sheet& bilgi = liste.bilgi();
  QList<qint32> numaralar;
  for (int r = 1; r <= bilgi.maxRows(); ++r) numaralar << qint32(NullToCurrency(bilgi.text(r, bNo)).toLongBankers());
  QHash<QString, QString> vergiNo;
  Numaralama::ListeEylemi::calistir(
      liste.yukleme(), numaralar, QStringLiteral("frmBankaListesi:Command2_Click"), [&](const Numaralama::ListeEylemi& e) {
        for (mvx::db::Cursor c = e.db().query(
                 QStringLiteral("SELECT Per_Sira_No, Per_Vergi_No FROM Personel_Genel WHERE Per_Ay = ?"), {donem.Ay});
             c.next();)
          vergiNo.insert(mvx::common::degerMetni(c.value(0)), NullToTrimmedString(c.value(1)));
      });

  mvx::xlsx::Worksheet& s = t.kitap.sheet();
  const double genislikler[] = {15, 15, 20, 15, 15, 30, 15, 15, 10};
  for (int c = 1; c <= 9; ++c) s.setColumnWidth(c, genislikler[c - 1]);
  const QStringList basliklar = {QStringLiteral("Sicil No"), QStringLiteral("Ad"),      QStringLiteral("Soyad"),
                                 QStringLiteral("Şube"),     QStringLiteral("Hesap"),   QStringLiteral("İban No"),
                                 QStringLiteral("Tc.Kimlik No"), QStringLiteral("Vergi No"), QStringLiteral("Tutar")};
  for (int c = 1; c <= 9; ++c) s.setText(2, c, basliklar[c - 1]);
  Para toplam;
  for (int r = 1; r <= bilgi.maxRows(); ++r) {
    const int satir = r + 2;
    const QString hesap = bilgi.text(r, bHesapNo).trimmed();
    const Para tutar = NullToCurrency(bilgi.text(r, bOdenecek));
    toplam += tutar;
    s.setText(satir, 2, bilgi.text(r, bAd).trimmed());
    s.setText(satir, 3, bilgi.text(r, bSoyad).trimmed());
    s.setText(satir, 4, b.subeKodu);
    s.setText(satir, 5, hesap.right(8));
    s.setText(satir, 6, hesap);
    s.setText(satir, 7, bilgi.text(r, bTcKimlikNo).trimmed());
    s.setText(satir, 8, vergiNo.value(bilgi.text(r, bNo)));
    s.setText(satir, 9, mvx::common::degerMetni(QVariant::fromValue(tutar)));
    s.setCellAlign(satir, 9, mvx::xlsx::Align::Right);
  }
  s.setText(1, 1, QStringLiteral("Kayıt Sayısı:"));
  s.setNumber(1, 2, bilgi.maxRows());
  s.setText(1, 8, QStringLiteral("Toplam Tutar:"));
  s.setNumber(1, 9, toplam.toDouble());
  s.setCellNumberFormat(1, 9, QStringLiteral("###,###.00"));
  s.setCellAlign(1, 9, mvx::xlsx::Align::Right);
  s.setBold(1, 1, 1, 9);
  return t;
}

namespace {
// The amount to pay as a number when it reads as one, else its text.
void tutarYaz(mvx::xlsx::Worksheet& s, int satir, int sutun, const QString& metin) {
  if (const std::optional<Para> p = Para::fromRegionalText(metin.trimmed()))
    s.setNumber(satir, sutun, p->toDouble());
  else
    s.setText(satir, sutun, metin);
}
}  // namespace

mvx::xlsx::Workbook ziraatKitabi(const Sheet& bilgi, const QString& odemeTuru) {
  mvx::xlsx::Workbook kitap;
  mvx::xlsx::Worksheet& s = kitap.sheet();
  const QStringList basliklar = {QStringLiteral("İBAN NO"), QStringLiteral("TUTAR"), QStringLiteral("ADI"),
                                 QStringLiteral("SOYADI"), QStringLiteral("AÇIKLAMA")};
  for (int c = 1; c <= 5; ++c) s.setText(1, c, basliklar[c - 1]);
  s.setBold(1, 1, 1, 5);
  for (int r = 1; r <= bilgi.maxRows(); ++r) {
    const auto [ad, soyad] = adSoyadAyir(bilgi.text(r, bAdSoyad));
    s.setText(r + 1, 1, bilgi.text(r, bHesapNo).trimmed());
    tutarYaz(s, r + 1, 2, bilgi.text(r, bOdenecek));
    s.setText(r + 1, 3, ad);
    s.setText(r + 1, 4, soyad);
    s.setText(r + 1, 5, odemeTuru);
  }
  s.setColumnNumberFormat(2, QStringLiteral("#,##0.00"));
  s.autoFitColumns(1, 5);
  return kitap;
}

mvx::xlsx::Workbook yapiKrediKitabi(const Sheet& bilgi, bool ekDers) {
  mvx::xlsx::Workbook kitap;
  mvx::xlsx::Worksheet& s = kitap.sheet();
  const QStringList basliklar = {QStringLiteral("Personel Banka Hesap No"), QStringLiteral("Personel TC Kimlik Numarası"),
                                 QStringLiteral("Personel Adı"), QStringLiteral("Personel Soyadı"),
                                 QStringLiteral("Net Ödeme Tutarı"), QStringLiteral("Ödeme Tipi")};
  for (int c = 1; c <= 6; ++c) s.setText(1, c, basliklar[c - 1]);
  s.setBold(1, 1, 1, 6);
  s.setColumnNumberFormat(1, QStringLiteral("@"));
  s.setColumnNumberFormat(2, QStringLiteral("@"));
  for (int r = 1; r <= bilgi.maxRows(); ++r) {
    const QString hesap = bilgi.text(r, bHesapNo).trimmed();
    const auto [ad, soyad] = adSoyadAyir(bilgi.text(r, bAdSoyad));
    s.setText(r + 1, 1, hesap.size() < 16 ? hesap : hesap.right(8));
    s.setText(r + 1, 2, bilgi.text(r, bTcKimlikNo2).trimmed());
    s.setText(r + 1, 3, ad);
    s.setText(r + 1, 4, soyad);
    tutarYaz(s, r + 1, 5, bilgi.text(r, bOdenecek));
    s.setText(r + 1, 6, ekDers ? QStringLiteral("EK DERS") : QString());
  }
  s.setColumnNumberFormat(5, QStringLiteral("#,##0.00"));
  s.autoFitColumns(1, 6);
  s.replaceInAllCells(QStringLiteral("\n"), QString());
  s.freezeRows(1);
  return kitap;
}

}  // namespace Banka
