/*
 * Prepares the bank branch mails and gathers the Halk Bankası rows, both by walking the branches
 * in an outer loop and the institutions in an inner one. SubelerUzerinde holds that double loop;
 * its two callers pass in a filter and a step as lambdas that write into the caller's own result.
 * BankaSubePostalari reads a branch list of the kind they take from the shared database. A stop
 * comes back as false, and the caller then empties its files and mail rows, or its grid, so half a
 * run is not handed on. The notes about what was skipped or not sent stay in the result.
 */
#include "exchange/EpostaBanka.h"

#include "bank/BankaEpostaDosyalari.h"
#include "bank/BankaListesi.h"
#include "bank/BankaRaporu.h"
#include "bank/DisketYazici.h"
#include "common/ListeBilgileri.h"
#include "common/Okuyucular.h"
#include "engine/SecimListeleri.h"

#include <QFile>

namespace Eposta {

using mvx::liste::KurumDongusu;
using mvx::liste::ListeIlerleme;

namespace {

// Matches on the bank's name in capitals and not on its code, so a name written "Halk Bankası" and
// one written "HALK BANKASI" both pass.
bool halkSubesi(const BankaSubePostasi& s) { return s.bankaAdi.toUpper().contains(QStringLiteral("HALK")); }
// Blanks alone count as empty. The form of the address is not looked at here.
bool gonderilebilir(const BankaSubePostasi& s) { return !s.dosyaAdi.trimmed().isEmpty() && !s.adres.trimmed().isEmpty(); }

}  // namespace

// `sec` is asked once for a branch, in list order, and may have side effects. A false return can
// come after `adim` has already run for some institutions, so the caller has to undo what those
// steps left behind.
bool SubelerUzerinde(const Donem& secili, const QList<BankaSubePostasi>& subeler, const QList<KurumDongusu::Kurum>& kurumlar,
                     ListeIlerleme& ilerleme, const SubeBari& subeBari, const KurumDongusu::DonemKurucu& kurucu,
                     const std::function<bool(const BankaSubePostasi&)>& sec,
                     const std::function<void(const BankaSubePostasi&, const Donem&)>& adim,
                     QStringList& atlananKurumlar) {
  const int toplam = int(subeler.size());
  int sira = 0;
  for (const BankaSubePostasi& sube : subeler) {
    if (ilerleme.iptalIstendi()) return false;
    ++sira;
    // The bar moves before the filter and before the work: the second of four branches shows "4/2
    // (...)" and 0.5, and the last one shows 1.0 while its files are still to be made. An empty
    // list never gets here, so `toplam` is not zero in the division.
    if (subeBari)
      subeBari(QStringLiteral("%1/%2 (%3)").arg(toplam).arg(sira).arg(sube.adSube), double(sira) / toplam);
    if (!sec(sube)) continue;
    const KurumDongusu::Sonuc dongu =
        KurumDongusu(kurucu).calistir(secili, kurumlar, [&](const Donem& donem) { adim(sube, donem); }, ilerleme);
    // The same institution can be skipped again for the next branch, hence the look-up before
    // adding. This runs ahead of the stop check so that a stopped run still names the ones it
    // skipped.
    for (const QString& a : Banka::KrmAtlananlar(dongu, kurumlar))
      if (!atlananKurumlar.contains(a)) atlananKurumlar << a;
    if (dongu.iptalEdildi || ilerleme.iptalIstendi()) return false;
  }
  return true;
}

PostaHazirligi BankaSubeleriniHazirla(const Donem& secili, const QList<BankaSubePostasi>& subeler,
                                      const QList<KurumDongusu::Kurum>& kurumlar,
                                      const BankaPostaSecenekleri& secenekler, const QString& geciciKlasor,
                                      qint64& bordroNoSayaci, ListeIlerleme& ilerleme, const SubeBari& subeBari,
                                      const KurumDongusu::DonemKurucu& kurucu) {
  PostaHazirligi sonuc;
  // Besides choosing, this filter notes why a branch is left out. When both the address and the
  // file name are missing, the address alone is named.
  const auto sec = [&](const BankaSubePostasi& sube) {
    if (gonderilebilir(sube)) return true;
    sonuc.gonderilmeyenler << sube.adSube.trimmed() +
                                  (sube.adres.trimmed().isEmpty() ? QStringLiteral(": e-posta adresi yok.")
                                                                  : QStringLiteral(": banka dosya adı yok."));
    return false;
  };
  const auto adim = [&](const BankaSubePostasi& sube, const Donem& donem) {
    const int bankaSiraNo = Banka::SubeBankasi(donem, sube.no);
    if (bankaSiraNo == 0) return;  // the institution does not bank with this branch
    const QString kurum = QStringLiteral("%1 - %2 (%3)").arg(donem.KurumNo).arg(donem.KurumAdi, sube.adSube);
    Banka::BankaListesi liste;
    const Banka::BilgiSonucu bilgi = Banka::SubeListesiHazirla(donem, secenekler.maas, bankaSiraNo, liste);
    // No rows means nothing to pay through this branch, so the institution is passed over without
    // a note.
    if (liste.bilgi().maxRows() == 0) return;
    // A list or bank file with an empty account is not sent to the bank.
    if (!bilgi.hesapsiz.isEmpty()) {
      sonuc.gonderilmeyenler << kurum + QStringLiteral(": ") + Banka::hesapsizMesaji(bilgi.hesapsiz, false);
      return;
    }
    Banka::BankaListesiBaskisi baski = Banka::BankaListesiBaskisi::listeden(donem, liste);
    baski.tarih = secenekler.tarih;
    baski.odemeTuru = secenekler.odemeTuru.trimmed();
    baski.onaylar = mvx::liste::ListeBilgisi::onaylariYukle(donem.SabitDb, donem.BordroDb, kBankaListeAdi, donem.Ay);
    // Asked before the paths and folder are prepared, so a refused list goes no further than its
    // note.
    const QString denetim = Banka::epostaDenetle(secenekler.bankaDosyasi, liste.banka());
    if (!denetim.isEmpty()) {
      sonuc.gonderilmeyenler << kurum + QStringLiteral(": ") + denetim;
      return;
    }
    Banka::BankaDosyaYollari yollar = Banka::dosyaYollari(geciciKlasor, donem.KurumNo, liste.banka());
    if (!Banka::isKlasorunuHazirla(yollar)) {
      sonuc.gonderilmeyenler << kurum + QStringLiteral(": çalışma klasörü oluşturulamadı.");
      return;
    }
    // The payroll number starts out as nullopt, and for banks other than Ziraat it stays so.
    Banka::EpostaDosyaSecimi secim{secenekler.liste, secenekler.icmal, secenekler.bankaDosyasi,
                                   secenekler.odemeTuru.trimmed(), std::nullopt};
    // The payroll number is Ziraat's own: only its files take one and use one up.
    if (secenekler.bordroNoArttir && secenekler.bankaDosyasi && Banka::ZiraatMi(liste.banka()))
      secim.bordroNo = bordroNoSayaci + 1;
    const Banka::EpostaDosyaSonucu dosyalar =
        Banka::EpostaDosyalariniYaz(donem, liste, baski, secim, yollar, geciciKlasor);
    // Files are listed before the two error checks below, so one left by a failed write is also
    // deleted if the run is stopped later. A path that comes up again is listed once.
    for (const QString& d : {yollar.pdf, yollar.halkExcel, yollar.bankaDosyasi})
      if (!d.isEmpty() && QFile::exists(d) && !sonuc.dosyalar.contains(d)) sonuc.dosyalar << d;
    if (!dosyalar.hata.isEmpty()) {
      sonuc.gonderilmeyenler << kurum + QStringLiteral(": dosya yazılamadı (") + dosyalar.hata + u')';
      return;
    }
    if (!dosyalar.bankaDosyasiReddi.isEmpty()) {
      sonuc.gonderilmeyenler << kurum + QStringLiteral(": ") + dosyalar.bankaDosyasiReddi;
      return;
    }
    // The number is used up only when the bank file is really there. With the counter at 41 the
    // file is offered 42; on success the counter becomes 42, while after an error or a refusal it
    // stays 41 and the next Ziraat file is offered 42 again.
    if (secim.bordroNo && !yollar.bankaDosyasi.isEmpty() && QFile::exists(yollar.bankaDosyasi)) ++bordroNoSayaci;
    sonuc.alicilar.append(dosyalar.alicilar);
  };
  if (!SubelerUzerinde(secili, subeler, kurumlar, ilerleme, subeBari, kurucu, sec, adim, sonuc.atlananKurumlar)) {
    for (const QString& d : std::as_const(sonuc.dosyalar)) QFile::remove(d);
    sonuc.dosyalar.clear();
    sonuc.alicilar.clear();
    sonuc.iptalEdildi = true;
  }
  return sonuc;
}

HalkToplamaSonucu HalkBankasiSatirlari(const Donem& secili, const QList<BankaSubePostasi>& subeler,
                                       const QList<KurumDongusu::Kurum>& kurumlar,
                                       const Banka::KrmMaasSecenekleri& maas, mvx::grid::Sheet& bilgi,
                                       ListeIlerleme& ilerleme, const SubeBari& subeBari,
                                       const KurumDongusu::DonemKurucu& kurucu) {
  HalkToplamaSonucu sonuc;
  bilgi.setMaxRows(0);
  // Unlike the filter of the mail run, this one drops a branch without a file name or an address
  // silently.
  const auto sec = [](const BankaSubePostasi& s) { return halkSubesi(s) && gonderilebilir(s); };
  const auto adim = [&](const BankaSubePostasi& sube, const Donem& donem) {
    const int bankaSiraNo = Banka::SubeBankasi(donem, sube.no);
    if (bankaSiraNo == 0) return;
    Banka::BankaListesi liste;
    const Banka::BilgiSonucu b = Banka::SubeListesiHazirla(donem, maas, bankaSiraNo, liste);
    const mvx::grid::Sheet& satirlar = liste.bilgi();
    if (satirlar.maxRows() == 0) return;
    // Persons without an account are noted here but do not hold the list back: its rows are still
    // copied below. The mail run refuses such a list.
    if (!b.hesapsiz.isEmpty())
      sonuc.hesapsizlar << QStringLiteral("%1 - %2 (%3): %4")
                               .arg(donem.KurumNo)
                               .arg(donem.KurumAdi, sube.adSube, Banka::hesapsizMesaji(b.hesapsiz, false));
    const genelmodule::SeciliBanka ilk = genelmodule::BankaBilgileriniOku(donem, 1);
    const int sutun = satirlar.maxCols();
    // The grid only grows, because lists of different institutions may differ in width and columns
    // 18 to 20 are written in any case. A list of 17 columns gives 20, one of 23 gives 23.
    if (bilgi.maxCols() < std::max(sutun, 20)) bilgi.setMaxCols(std::max(sutun, 20));
    for (int r = 1; r <= satirlar.maxRows(); ++r) {
      const int y = bilgi.maxRows() + 1;
      bilgi.setMaxRows(y);
      for (int c = 1; c <= sutun; ++c) bilgi.setText(y, c, satirlar.text(r, c));
      // Written after the copy, so these three values win over whatever a wide list holds in the
      // same columns.
      bilgi.setText(y, 18, ilk.firmaKodu);
      bilgi.setText(y, 19, ilk.subeKodu);
      bilgi.setText(y, 20, ilk.kurumHesapNo);
    }
  };
  if (!SubelerUzerinde(secili, subeler, kurumlar, ilerleme, subeBari, kurucu, sec, adim, sonuc.atlananKurumlar)) {
    bilgi.setMaxRows(0);
    sonuc.iptalEdildi = true;
  }
  return sonuc;
}

QList<BankaSubePostasi> BankaSubePostalari(const mvx::db::Database& sabitDb, int bankaKodu) {
  QList<BankaSubePostasi> l;
  // The bank code is bound twice, once for each question mark. With -1 the first test holds for
  // all rows and the filter is off; with 12 it fails and the second test keeps bank 12. The LEFT
  // JOIN keeps branches whose bank has no row in Bankalar; their file name comes back NULL.
  for (mvx::db::Cursor c = sabitDb.query(
           QStringLiteral("SELECT s.BankaSiraNo, s.BankaAdi, s.BankaSubesi, b.BankaDisketDosyaAdi, s.BankaEmailAdresi, "
                          "s.BankaSubeKodu FROM BankaSubeleri s LEFT JOIN Bankalar b ON b.BankaKodu = s.BankaKodu "
                          "WHERE ? < 0 OR s.BankaKodu = ? ORDER BY s.BankaKodu, s.BankaSiraNo"),
           {bankaKodu, bankaKodu});
       c.next();) {
    BankaSubePostasi p;
    p.no = qint32(MGenel::NullToCurrency(c.value(0)).wholePart());
    p.bankaAdi = MGenel::NullToTrimmedString(c.value(1));
    p.subesi = MGenel::NullToTrimmedString(c.value(2));
    // The blank is added even when the branch name is empty, which is why the mail run trims this
    // text before naming a branch.
    p.adSube = p.bankaAdi + u' ' + p.subesi;
    p.dosyaAdi = MGenel::NullToTrimmedString(c.value(3));
    p.adres = MGenel::NullToTrimmedString(c.value(4));
    p.subeKodu = MGenel::NullToTrimmedString(c.value(5));
    l.append(p);
  }
  return l;
}

}  // namespace Eposta
