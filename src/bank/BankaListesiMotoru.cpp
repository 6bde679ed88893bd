/*
 * Runs the bank list without a window and prepares its e-mail. The persons sit in two grids: the
 * selection grid of the base class, which callers may change, and the one inside liste_, which the
 * builder reads; personelleriOku copies from the second to the first and satirlariHazirla copies
 * back. The build leaves its result in liste_ and sonuc_, from which the warnings, the print
 * values and the report are taken, so these describe the latest build. BankaEpostasiHazirla goes
 * through the whole sequence and returns at the first obstacle.
 */
#include "bank/BankaListesiMotoru.h"

#include "bank/ArBankaListesi.h"
#include "bank/BankaEpostaDosyalari.h"
#include "bank/DisketFormati.h"
#include "bank/DisketYazici.h"
#include "common/Dosyalar.h"
#include "common/Hata.h"
#include "engine/SecimListeleri.h"

namespace Banka {

namespace {

// The rows and columns of one selection grid into another (ticks are texts of column 3).
void tabloyuKopyala(const mvx::grid::Sheet& kaynak, mvx::grid::Sheet& hedef) {
  mvx::grid::Sheet::UpdateBatch toplu(hedef);
  // Columns only widen, so a target with 5 columns keeps them when the source has 3; the row count
  // is taken over exactly, so a shorter list leaves no old rows at the end.
  hedef.setMaxCols(std::max(hedef.maxCols(), kaynak.maxCols()));
  hedef.setMaxRows(kaynak.maxRows());
  for (int r = 1; r <= kaynak.maxRows(); ++r) {
    QStringList satir;
    for (int c = 1; c <= kaynak.maxCols(); ++c) satir << kaynak.text(r, c);
    hedef.setTexts(r, 1, satir);
  }
}

}  // namespace

BankaListesiMotoru::BankaListesiMotoru(const Donem& donem, bool sadeMenu, const QDate& bugun)
    : ListeMotoru(kListeAdi, sIsaret), donem_(donem) {
  BankaListesiSecenekleri& s = liste_.secenekler();
  s = BankaListesiSecenekleri::varsayilan(donem);
  // The first of the institution's banks, as the form's bank box opens.
  const QStringList bankalar = genelmodule::Bankalar(donem);
  // With no banks defined the number is 0; first() must not be called on an empty list.
  s.bankaSiraNo = bankalar.isEmpty() ? 0 : genelmodule::BankaSiraNoAl(bankalar.first());
  if (sadeMenu) {
    s.normalMaas = false;
    s.ekDers = true;
  }
  liste_.donemiYukle(donem);
  baskiSecimi_.tarih = bugun.toString(QStringLiteral("dd.MM.yyyy"));
}

BankaListesiMotoru::~BankaListesiMotoru() = default;

void BankaListesiMotoru::personelleriOku() {
  liste_.personelDoldur(donem_);
  tabloyuKopyala(liste_.secimTablosu(), personel());
}

void BankaListesiMotoru::satirlariHazirla(mvx::liste::ListeIlerleme&) {
  // The selection grid as the caller left it (rows, order, ticks) is what the builder reads.
  tabloyuKopyala(personel(), liste_.secimTablosu());
  // Thrown before the build, so sonuc_ still holds the previous result, although the selection
  // grid of liste_ has already been overwritten.
  if (const QString eksik = liste_.bankaEksigi(); !eksik.isEmpty())
    throw IsHatasi(eksik, QStringLiteral("frmBankaListesi:BilgiHazirla"));
  liste_.kurumBilgisiniSifirla();
  sonuc_ = liste_.bilgiHazirla(donem_);
}

QStringList BankaListesiMotoru::uyarilar() const {
  QStringList u;
  if (const QString m = listeDisiMesaji(sonuc_.listeDisi); !m.isEmpty()) u << m;
  if (const QString m = hesapsizMesaji(sonuc_.hesapsiz, false); !m.isEmpty()) u << m;
  return u;
}

BankaListesiBaskisi BankaListesiMotoru::baskisi() const {
  return BankaListesiBaskisi::listeden(donem_, liste_, baskiSecimi_, onaylar());
}

std::unique_ptr<rpt::Report> BankaListesiMotoru::raporOlustur(mvx::liste::ListeIlerleme&) {
  return std::make_unique<ArBankaListesi>(liste_.bilgi(), baskisi());
}

BankaEpostasi BankaEpostasiHazirla(const Donem& donem, bool oncekiDonem, const QString& geciciKlasor, bool sadeMenu,
                                   const QDate& bugun) {
  BankaEpostasi e;
  BankaListesiMotoru motor(donem, sadeMenu, bugun);
  motor.baskiSecimi().oncekiDonem = oncekiDonem;
  // Everything an e-mail needs is checked before anything is produced.
  e.ret = motor.liste().bankaEksigi();
  if (!e.ret.isEmpty()) return e;
  // The true says that the bank file is part of the mail, which makes the branch address and,
  // except for Halk, a plain file name compulsory.
  e.ret = epostaDenetle(true, motor.liste().banka());
  if (!e.ret.isEmpty()) return e;
  // Halk gets a spreadsheet and needs no pattern. For the others a missing pattern is reported in
  // bankaDosyasiReddi while ret stays empty, so a caller has to look at both before taking the
  // result as ready.
  if (!HalkMi(motor.liste().banka()) && !DisketDeseniOku(donem.SabitDb, motor.liste().banka().bankaKodu)) {
    e.bankaDosyasiReddi = kDesenYok;
    return e;
  }
  motor.personelYukle();
  mvx::liste::KayitliIlerleme ilerleme;
  if (!motor.hazirla(ilerleme)) {
    e.ret = kEpostaKisiYok;
    return e;
  }
  // A bank file with an empty account is not sent: nobody is there to be asked.
  if (!motor.sonuc().hesapsiz.isEmpty()) {
    e.ret = hesapsizMesaji(motor.sonuc().hesapsiz, false);
    return e;
  }
  e.uyari = motor.uyarilar().join(u'\n');
  BankaDosyaYollari yollar = dosyaYollari(geciciKlasor, donem.KurumNo, motor.liste().banka());
  // The folder has to exist, without old copies, before EpostaDosyalariniYaz writes into it.
  if (!isKlasorunuHazirla(yollar)) {
    e.ret = QStringLiteral("Bankaya gönderilecek dosyaların klasörü oluşturulamadı: %1").arg(yollar.isKlasoru);
    return e;
  }
  const EpostaDosyaSonucu dosyalar =
      EpostaDosyalariniYaz(donem, motor.liste(), motor.baskisi(), {true, false, true, QString(), std::nullopt}, yollar,
                           geciciKlasor);
  e.ret = dosyalar.hata;
  e.bankaDosyasiReddi = dosyalar.bankaDosyasiReddi;
  // The recipients are handed over only when the writing succeeded as a whole; otherwise the list
  // stays empty and a partial set of files is not offered for sending.
  if (dosyalar.tamam()) e.alicilar = dosyalar.alicilar;
  return e;
}

}  // namespace Banka
