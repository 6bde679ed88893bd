#include "shell/giris/KurumListesi.h"

#include <QFileInfo>
#include <optional>

#include "common/durum/Durum.h"
#include "common/DonemKancalari.h"
#include "common/KurumKimligi.h"
#include "common/NumaraKusagi.h"
#include "common/durum/ProgramDonemi.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/HataKutusu.h"
#include "common/ekran/VeritabaniAcma.h"
#include "platform/io/LineFile.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"

namespace KurumListesi {

namespace {

const QString kFormatHatasi = QStringLiteral(
    "Veri Tabanı Format Hatası. Lütfen 'Özel Servis Programları' ndan 'Dosya Bakım İşlemleri' ni seçiniz. "
    "Probleminiz çözülmezse en son yedeklerinizi geri alınız.");

void formatHatasiGoster() {
  mvx::ui::setDefaultArrow();
  mvx::ui::MessageRequest istek;
  istek.text = kFormatHatasi;
  istek.icon = mvx::ui::Icon::Critical;
  mvx::ui::showMessage(istek);
}

// wr.txt: the chosen number as a print statement writes it (a blank before and after). False with
// `hata` naming the file when it cannot be written (a link or FIFO at its name is refused).
bool wrYaz(int no, QString* hata) {
  mvx::io::LineFileWriter yazici(durum().ProgramYolu + QStringLiteral("/wr.txt"), mvx::io::TextEncoding::Cp1254);
  yazici.print(QStringLiteral(" %1 ").arg(no));
  if (yazici.save()) return true;
  *hata = yazici.errorString();
  return false;
}

// The payroll database the selection is about to open, when it exists.
std::optional<QString> bordroDosyasi(int no) {
  const Durum& d = durum();
  const int yil = d.CalismaTarihi.isValid() ? d.CalismaTarihi.year() : d.CalismaYili.toInt();
  return genelmodule::BordroDbBul(d.ProgramYolu, no, yil);
}

}  // namespace

namespace {
void uyar(const QString& metin) {
  mvx::ui::setDefaultArrow();
  mvx::ui::MessageRequest istek;
  istek.text = metin;
  istek.title = QStringLiteral("UYARI");
  istek.icon = mvx::ui::Icon::Warning;
  mvx::ui::showMessage(istek);
}
}  // namespace

bool KurumuSec(int no, const QStringList& adlar, const Liste& yuklenen, bool* listeDegisti) {
  Durum& d = durum();
  if (listeDegisti) *listeDegisti = false;
  struct Secili {
    int no;
    QString adi, grup, kimlik;
  };
  const Secili onceki{d.AktifKurumNo, d.AktifKurumAdi, d.AktifGorevGrubu, d.donem.KurumKimligi};
  const auto oncekineDon = [&] { ProgramDonemi::KurumAyarla(onceki.no, onceki.adi, onceki.grup, onceki.kimlik); };
  try {
    if (QString hata; !wrYaz(no, &hata)) {
      uyar(QStringLiteral("Seçilen kurum kaydedilemedi; hiçbir kurum açılmadı.\n") + hata);
      return false;
    }
    const QString ad = KaydedilecekAd(no >= 1 && no <= adlar.size() ? adlar.at(no - 1) : QString());
    if (ad.isEmpty()) {
      mvx::ui::MessageRequest istek;
      istek.text = QStringLiteral("Programa Girebilmek İçin Lütfen Bir Kurum Seçiniz");
      istek.title = QStringLiteral("AÇIKLAMA");
      istek.icon = mvx::ui::Icon::Question;
      mvx::ui::showMessage(istek);
      return false;
    }
    mvx::ui::BusyCursor kum;
    if (const auto dosya = bordroDosyasi(no)) {
      // A link, FIFO or device at the database's name or beside it is no damaged database: named,
      // with what to do.
      if (QString sorun = VeritabaniDosyasiSorunu(*dosya); !sorun.isEmpty()) {
        uyar(sorun);
        return false;
      }
      if (QFileInfo(*dosya).size() > 0 && !VeritabaniDosyasiMi(*dosya)) {
        formatHatasiGoster();
        return false;
      }
    }
    const int grup = GorevGrubu(d.SabitDb, no);
    const KayitSonucu kayit = ListeyiKaydet(d.SabitDb, yuklenen, adlar, d.AktifKullanici);
    if (kayit.listeDegisti) {
      if (listeDegisti) *listeDegisti = true;
      uyar(QStringLiteral("Kurum listesi siz bu ekranı açtıktan sonra başka bir kullanıcı tarafından değiştirildi "
                          "(kurum iptali ya da yedekten geri yükleme); kurumların numaraları değişmiş olabilir.%1\n"
                          "Ekrandaki adlar kaydedilmedi ve hiçbir kurum açılmadı. Liste yeniden okundu; lütfen kurumu "
                          "yeniden seçiniz.")
               .arg(Numaralama::KurumNerede(d.SabitDb, yuklenen.adi(no).isEmpty() ? ad : yuklenen.adi(no))));
      return false;
    }
    if (!kayit.reddedilenler.isEmpty() || !kayit.eklenmeyenler.isEmpty()) {
      QStringList satirlar;
      if (!kayit.reddedilenler.isEmpty())
        satirlar << QStringLiteral("Kurum adlarında yaptığınız değişiklikler kaydedilmedi.\n"
                                   "Var olan kurumların adlarını yalnızca sistem yöneticisi değiştirebilir.");
      if (!kayit.eklenmeyenler.isEmpty())
        satirlar << QStringLiteral("Yazdığınız yeni kurumlar eklenmedi.\nYeni kurumu yalnızca sistem yöneticisi "
                                   "ekleyebilir.");
      uyar(satirlar.join(QStringLiteral("\n\n")));
    }
    if (!kayit.cakisanlar.isEmpty())
      uyar(QStringLiteral("Şu kurumların adları siz bu ekranı açtıktan sonra başka bir kullanıcı tarafından "
                          "değiştirildi; yazdıklarınız kaydedilmedi:\n") +
           kayit.cakisanlar.join(u'\n'));
    // The name in force is the one stored (a refused rename keeps the old name). The row must still
    // be the institution the screen showed (or the one just typed): else nothing is opened.
    const std::optional<QString> kayitli = KayitliAd(d.SabitDb, no);
    const QString kayitliAd = kayitli.value_or(QString());
    if (!kayitli || (!AyniAd(kayitliAd, ad) && !AyniAd(kayitliAd, yuklenen.adi(no)))) {
      if (listeDegisti) *listeDegisti = true;
      if (!kayit.eklenmeyenler.contains(no))  // a refused new institution was named above
        uyar(QStringLiteral("%1 numaralı kurum artık %2 değil%3.%4\nHiçbir kurum açılmadı. Liste yeniden okundu; "
                            "lütfen kurumu yeniden seçiniz.")
                 .arg(no)
                 .arg(ad, kayitli ? QStringLiteral(" (şimdi %1)").arg(kayitliAd) : QString(),
                      Numaralama::KurumNerede(d.SabitDb, ad)));
      return false;
    }

    // The payroll database's opening (a new database's duty defaults) reads the new institution,
    // its number checked against the generation the list was saved with.
    ProgramDonemi::KurumAyarla(no, kayitliAd, QString::number(grup));
    Numaralama::KurumSecildi(d.donem, kayit.kusak);
    if (!genelmodule::OpenBordroDb()) {
      oncekineDon();
      return false;
    }
    Kabuk::DonemNesneleriniYukle(DonemOlayi::KurumSecildi);
    return true;
  } catch (const mvx::ui::ProgramEndRequested&) {
    throw;
  } catch (const mvx::db::DbError& e) {
    if (!d.BordroDb.isOpen()) oncekineDon();
    if (e.kind() == mvx::db::DbError::Kind::NotADatabase) {
      formatHatasiGoster();
    } else if (e.kind() == mvx::db::DbError::Kind::NotAPlainFile) {
      uyar(e.userMessage());
    } else {
      mvx::ui::setDefaultArrow();
      Module_Ortak::GenelHata(e, QStringLiteral("Form_Kurum_Secim::CmdTamam_Click"), true);
    }
  } catch (const std::exception& e) {
    if (!d.BordroDb.isOpen()) oncekineDon();
    mvx::ui::setDefaultArrow();
    Module_Ortak::GenelHata(e, QStringLiteral("Form_Kurum_Secim::CmdTamam_Click"), true);
  }
  return false;
}

}  // namespace KurumListesi
