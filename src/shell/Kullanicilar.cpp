#include "shell/Kullanicilar.h"

#include "common/CalismaDonemi.h"
#include "common/durum/Durum.h"
#include "common/durum/ProgramDonemi.h"

namespace Kullanicilar {

Giris GirisYap(const mvx::db::Database& sabitDb, const QString& ad, const QString& sifre, int ay, int yil,
               const std::function<bool()>& yilOnayi) {
  Giris g = GirisDenetle(sabitDb, ad, sifre);
  if (g.sonuc == GirisSonucu::Basarili && yilOnayi && !yilOnayi()) return {GirisSonucu::YilVazgecildi, {}};
  if (g.sonuc == GirisSonucu::Basarili) {
    CalismaDonemi::CalismaDoneminiAyarla(ay, yil);
    durum().AktifKullanici = g.kullaniciAdi;
    ProgramDonemi::KullaniciDoneminiSakla();
  }
  return g;
}

}  // namespace Kullanicilar
