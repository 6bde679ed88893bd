#pragma once
// The command wrapper of a window: every command of the window (a button, a menu item, a key) runs
// through it, and an error the work throws becomes what the window's behaviour asks for: the
// common error box (ending the program, or going on when the user chooses OK) or a plain message.
// Logic below the windows only throws (common/Hata.h); nothing else turns errors into boxes.
//
//   Komutlar komutlar_{this};
//   connect(cmdKaydet_, &QPushButton::clicked, this, komutlar_.sarili("cmdKaydet_Click", [this] { Kaydet(); }));

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

namespace Komut {

enum class HataDavranisi {
  ProgramiBitir,    // the common error box, after which the program ends
  DevamEdilebilir,  // the common error box; OK returns to the window, Cancel ends the program
  Uyari,            // a warning box with the error's text; the window goes on
};

// Runs `is`; an error becomes the box of `davranis` for routine `rutin`; a foreseen refusal
// (OngorulenRet: numbers moved under the screen, nothing written) is always a warning. True when `is` ran
// through. The end of the program that a box asks for (and a test's ProgramEndRequested) passes.
bool Calistir(const QString& rutin, const std::function<void()>& is,
              HataDavranisi davranis = HataDavranisi::DevamEdilebilir, QWidget* sahip = nullptr);

}  // namespace Komut

// The wrapper of one window: routines are named "<window's object name>:<procedure>".
class Komutlar {
 public:
  explicit Komutlar(QWidget* pencere) : pencere_(pencere) {}

  bool calistir(const QString& yordam, const std::function<void()>& is,
                Komut::HataDavranisi davranis = Komut::HataDavranisi::DevamEdilebilir) const {
    return Komut::Calistir(rutin(yordam), is, davranis, pencere_);
  }

  // A slot that runs `f` (with the signal's arguments) through the wrapper.
  template <class F>
  auto sarili(const QString& yordam, F f,
              Komut::HataDavranisi davranis = Komut::HataDavranisi::DevamEdilebilir) const {
    return [this, yordam, f = std::move(f), davranis](auto&&... argumanlar) {
      calistir(yordam, [&] { f(argumanlar...); }, davranis);
    };
  }

  QString rutin(const QString& yordam) const {
    const QString ad = pencere_ ? pencere_->objectName() : QString();
    return ad.isEmpty() ? yordam : ad + u':' + yordam;
  }

 private:
  QPointer<QWidget> pencere_;
};
