/*
 * Runs the making of a bank file from first check to control sheet. DisketIslemiYap refuses what
 * it can before asking anything, collects the pre-information values, has the work file written
 * and copied into the chosen folder, and then offers the control sheet. Refusals are shown through
 * uyar, which passes each text through DisketRetMesaji so that set-up problems gain a line on
 * where to mend them.
 */
#include "bank/ekran/BankaDosyasi.h"
#include "common/KurumKimligi.h"

#include <QDir>
#include <QFileInfo>

#include "bank/ArBankaDisketi.h"
#include "bank/DisketOnBilgileri.h"
#include "bank/ekran/Form_Disket_Hazirlama_On_Bilgileri.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/ekran/HataKutusu.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyCursor.h"
#include "shell/GeciciKlasor.h"

namespace Banka {

namespace {

const QString kUyari = QStringLiteral("Uyarı");

void uyar(const QString& metin, QWidget* sahip) { mvx::ui::warning(DisketRetMesaji(metin), kUyari, sahip); }

}  // namespace

// Compares the whole text with the known refusals, so a text that already carries its added line,
// or any other message, comes back unchanged.
QString DisketRetMesaji(const QString& ret) {
  if (ret == kDesenYok)
    return ret + QStringLiteral("\nDosya formatı \"Banka Dosya Formatı Hazırlama\" ekranında tanımlanır: "
                                "Banka Seç → kayıtlar → Kayıt.");
  if (ret == kDosyaAdiYok)
    return ret + QStringLiteral("\nDosya adı \"Banka İsimleri\" (Banka Tanımları) ekranında "
                                "\"Banka Dosya Adı (E_Mail/Disket)\" sütununa girilir.");
  if (ret == kKlasorYok)
    return ret + QStringLiteral("\nDosyanın yeri bu ekranda \"Dosyanın Yerini Seç\" kutusuna yazılır ya da \"...\" "
                                "ile seçilir.");
  return ret;
}

// A zero total leaves the amount blank: the first line then ends after the colon instead of
// showing 0.
QString DisketToplamSorusu(const Para& toplam) {
  return QStringLiteral("Banka disketindeki TOPLAM NET ELE GEÇEN : ") +
         (toplam.isZero() ? QString() : toplam.toRegionalText(2, true)) +
         QStringLiteral("\nBanka Disketini Ekranda Görmek İster misiniz?");
}

std::optional<QString> DisketIslemiYap(const Donem& donem, const DisketIslemi& is, QWidget* sahip,
                                       const Onizleyici& onizleyici) {
  if (HalkMi(is.banka)) {
    mvx::ui::info(QStringLiteral("Halk Bankası için banka dosyası oluşturulmaz; banka listesi e-posta ile elektronik "
                                 "tablo olarak gönderilir."),
                  kUyari, sahip);
    return std::nullopt;
  }
  try {
    // What the run needs, before anything is asked or written.
    const std::optional<DisketDeseni> desen = DisketDeseniOku(donem.SabitDb, is.banka.bankaKodu);
    if (!desen) {
      uyar(kDesenYok, sahip);
      return std::nullopt;
    }
    if (is.banka.dosyaAdi.trimmed().isEmpty()) {
      uyar(kDosyaAdiYok, sahip);
      return std::nullopt;
    }
    if (is.klasor.trimmed().isEmpty()) {
      uyar(kKlasorYok, sahip);
      return std::nullopt;
    }
    if (!QFileInfo(is.klasor.trimmed()).isDir()) {
      uyar(QStringLiteral("Seçilen klasör bulunamadı: %1").arg(QDir::toNativeSeparators(is.klasor.trimmed())), sahip);
      return std::nullopt;
    }

    // Filled by position, so the values must stay in the member order of OnBilgiBaglami; the date
    // is today's, not one from the period.
    OnBilgiBaglami b{is.banka, donem.Ay, donem.CalismaYili, donem.KurumAdi, is.odemeTuru, QDate::currentDate()};
    const std::optional<DisketDegerleri> degerler =
        Form_Disket_Hazirlama_On_Bilgileri::Sor(OnBilgileriHazirla(*desen, b), sahip);
    // Cancelling the dialog ends the run here, before any file is written.
    if (!degerler) return std::nullopt;

    DisketIstegi istek{desen, *degerler, is.kisiler, is.banka, donem.Ay, donem.KurumAdi, is.bordroNo};
    std::optional<DisketSonucu> sonuc;
    QString kopya;
    {
      // The busy cursor lives only in this block, so it is gone before the question below appears.
      mvx::ui::BusyCursor bekle;
      sonuc = DisketHazirla(istek, is.geciciKlasor.isEmpty() ? Kabuk::GeciciKlasor() : is.geciciKlasor, donem.KurumNo);
      if (!sonuc) return std::nullopt;
      try {
        kopya = DisketKopyala(sonuc->dosya, is.klasor, donem.KurumNo, Numaralama::DonemKimligi(donem), is.banka.dosyaAdi,
                              donem.ProgramYolu);
      } catch (...) {
        // The rethrown error still reaches the outer handlers, which tell the user.
        QFile::remove(sonuc->dosya);  // no copy of names, accounts and amounts is left behind
        throw;
      }
    }

    const mvx::ui::MessageRequest soru{DisketToplamSorusu(sonuc->toplam), Module_Ortak::ProgramAdi(),
                                       mvx::ui::Icon::Information, mvx::ui::Buttons::YesNo, mvx::ui::Answer::Yes};
    // The answer decides only whether the control sheet is shown; the copied file's path is
    // returned either way.
    if (mvx::ui::showMessage(soru, sahip) == mvx::ui::Answer::Yes) {
      if (!QFileInfo::exists(kopya)) uyar(ArBankaDisketi::bulunamadiMesaji(kopya), sahip);
      ArBankaDisketi sayfa(kopya, sonuc->toplam);
      // An empty std::function tests false, so callers that pass no previewer get the report
      // viewer.
      if (onizleyici)
        onizleyici(sayfa, sahip);
      else
        rpt::ReportViewer::exec(sayfa, sahip);
    }
    return kopya;
  } catch (const IsHatasi& e) {
    uyar(e.mesaj(), sahip);  // the writer's refusals name their mend too
  } catch (const mvx::ui::ProgramEndRequested&) {
    // Passed on so that a request to end the program is not reported as a failure of this run.
    throw;
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("frmBankaListesi:DisketHazirla"), true);
  }
  return std::nullopt;
}

}  // namespace Banka
