#pragma once
// The errors of the program's work. Logic never shows a box and never ends the program: it throws
// an IsHatasi carrying the Turkish message for the user, the routine where the work failed (as the
// common error box names it: "<object>:<procedure>") and the error code of its cause. The screens
// turn it into the common error box or a message, as each screen's behaviour asks
// (common/ekran/Komut.h).
//
// Texts from the standard library (what()) are UTF-8: HataMetni reads them so.

#include <QString>
#include <exception>
#include <stdexcept>

class IsHatasi : public std::runtime_error {
 public:
  explicit IsHatasi(const QString& mesaj, const QString& rutin = {}, long kod = 0);

  const QString& mesaj() const { return mesaj_; }
  const QString& rutin() const { return rutin_; }
  long kod() const { return kod_; }
  // A refusal the work foresees (the numbers another user moved meanwhile, or another user at work
  // on a file: nothing was written): the officer is warned how to go on, never shown an unexpected
  // error. Kept through IsHatasinaCevir.
  bool ongorulenRet() const { return ongorulenRet_; }

 protected:
  void ongorulenRetOlarakIsaretle() { ongorulenRet_ = true; }

 private:
  QString mesaj_;
  QString rutin_;
  long kod_;
  bool ongorulenRet_ = false;
};

// Whether `hata` is a foreseen refusal (IsHatasi::ongorulenRet; a database error of a file another
// user holds past the busy wait, mvx::db::DbError::Kind::Busy, is one).
bool OngorulenRet(const std::exception& hata);

// The Turkish text of any error: an IsHatasi's message, the database layer's text for the user,
// else what() read as UTF-8.
QString HataMetni(const std::exception& hata);
// Its code: the SQLite code of a database error, an IsHatasi's own, else 0.
long HataKodu(const std::exception& hata);

// The error `neden` as an IsHatasi of routine `rutin` (an IsHatasi that already names a routine
// keeps it).
IsHatasi IsHatasinaCevir(const std::exception& neden, const QString& rutin);
