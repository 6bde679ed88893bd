#include "common/durum/ProgramDonemi.h"

#include "common/CalismaDonemi.h"
#include "common/DonemKancalari.h"
#include "common/durum/Durum.h"
#include "common/KurumKimligi.h"
#include "common/NumaraKusagi.h"
#include "common/VeritabaniAc.h"
#include "common/Program.h"
#include "common/ProgramKlasoru.h"
#include "platform/message/MessageService.h"

#include <exception>

namespace {
// The reason the period last worked in could not be kept that the officer was told of.
struct BildirilenDonemKaydi {
  QString neden;
};
}  // namespace

Donem& ProgramDonemi::donem() { return durum().donem_; }

void ProgramDonemi::KlasorAyarla(const QString& klasor) { donem().ProgramYolu = klasor; }

void ProgramDonemi::AyVeYilAyarla(int ay, int yil) {
  Donem& d = donem();
  d.CalismaTarihi = CalismaDonemi::CalismaTarihiBul(ay, yil);
  d.Ay = ay;
  d.CalismaYili = QStringLiteral("%1").arg(yil, 4, 10, QLatin1Char('0'));
  const CalismaDonemi::ParaBirimleri birimler = CalismaDonemi::ParaBirimleriBul(d.CalismaYili);
  durum().ParaBirimiAdi = birimler.para;
  durum().KurusBirimiAdi = birimler.kurus;
}

void ProgramDonemi::YeniYilaGec(int yil, int ay) {
  AyVeYilAyarla(ay, yil);
  KullaniciDoneminiSakla();
}

void ProgramDonemi::KurumAyarla(int no, const QString& ad, const QString& gorevGrubu, const QString& kimlik) {
  Donem& d = donem();
  d.KurumNo = no;
  d.KurumAdi = ad;
  d.GorevGrubu = gorevGrubu;
  d.KurumKimligi = kimlik;
  if (no > 0 && kimlik.isEmpty() && d.SabitDb.isOpen()) {
    try {
      d.KurumKimligi = Numaralama::KurumKimligiOku(d.SabitDb, no);
    } catch (const std::exception&) {
      // not known: checked by its name
    }
  }
  Numaralama::KurumSecildi(d);
}

void ProgramDonemi::KurumAdiAyarla(const QString& ad) { donem().KurumAdi = ad; }

bool ProgramDonemi::AyDegistir(int ay) {
  if (!CalismaDonemi::AyiAyarla(donem(), ay)) return false;
  KullaniciDoneminiSakla();
  Kabuk::DonemNesneleriniYukle(donem(), DonemOlayi::AyDegisti);
  return true;
}

bool ProgramDonemi::AyiAyarla(int ay) {
  if (!CalismaDonemi::AyiAyarla(donem(), ay)) return false;
  KullaniciDoneminiSakla();
  return true;
}

void ProgramDonemi::KullaniciDoneminiSakla() {
  const Donem& d = donem();
  int ay = d.Ay;
  if (ay > 12) {
    // A difference period: the calendar month it belongs to (the login offers calendar months).
    ay = d.CalismaTarihi.isValid() ? d.CalismaTarihi.month() : 0;
    try {
      if (d.BordroDb.isOpen()) ay = TakvimAyi(d);
    } catch (const std::exception&) {
      // the working date's month
    }
  }
  // Only what the login offers next time: a file that cannot be written (something else put at its
  // name is refused, never written through) keeps nothing, and the work goes on. The officer is
  // told why, once for each reason in a run (a month change after a month change is not told anew).
  const QString neden = mvx::common::kullaniciDonemiKaydet(d.ProgramYolu, durum().AktifKullanici, d.yil(), ay);
  QString& bildirilen = program().nesne<BildirilenDonemKaydi>().neden;
  if (neden.isEmpty() || neden == bildirilen) return;
  bildirilen = neden;
  mvx::ui::warning(QStringLiteral("Çalıştığınız dönem, programa bir sonraki girişte önerilmek üzere kaydedilemedi; "
                                  "çalışmanız bundan etkilenmez.\n") +
                       neden,
                   QStringLiteral("UYARI"));
}

void ProgramDonemi::SabitDbAyarla(const mvx::db::Database& db) { donem().SabitDb = db; }

void ProgramDonemi::BordroDbAc(const QString& baglanti, bool olustur, const genelmodule::TekrarSorusu& tekrar) {
  Donem& d = donem();
  if (d.KurumNo == 0) d.KurumNo = 1;
  if (d.CalismaTarihi.isValid()) d.CalismaYili = QString::number(d.CalismaTarihi.year());
  // The institution is still under its number, and another copy's institution cancellation
  // waits while this one has it open.
  const bool programinki = baglanti == QLatin1String(genelmodule::kBordroBaglantisi);
  for (;;) {
    try {
      if (programinki) Numaralama::KurumDenetle(d);
      if (programinki) Numaralama::ProgramKullanimiAl(d, durum().AktifKullanici);
      break;
    } catch (const IsHatasi& e) {
      if (!tekrar || !tekrar(e.mesaj())) throw genelmodule::VeritabaniAcmaHatasi(e.mesaj());
    }
  }
  try {
    genelmodule::BordroDbAc(d, baglanti, olustur, tekrar);
  } catch (...) {
    if (programinki) Numaralama::ProgramKullanimiBirak();
    throw;
  }
}

void ProgramDonemi::BordroDbBirak() {
  donem().BordroDb = mvx::db::Database();
  Numaralama::ProgramKullanimiBirak();
}

void ProgramDonemi::NesneleriYukle(DonemOlayi olay) { Kabuk::DonemNesneleriniYukle(donem(), olay); }

void ProgramDonemi::GenelParametrelerAyarla(std::shared_ptr<const ClsGenelParametreler> parametreler) {
  donem().GenelParametreler = std::move(parametreler);
}

void ProgramDonemi::AdlariAyarla(std::shared_ptr<const MGenel::AyAdlari> adlar) { donem().Adlar = std::move(adlar); }
