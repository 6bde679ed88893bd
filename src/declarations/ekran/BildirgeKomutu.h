#pragma once
// The declaration screens' command wrapper: an error of the work is shown in a warning box that
// names the routine where it failed ("PERSONEL_GOSTER", "Personel_Kaydet", "XML Beyanname
// Hazırla", ...) and the screen goes on. No error of these screens ends the program.

#include <QString>
#include <functional>

class QWidget;

namespace BildirgeKomutu {

// Runs `is`; true when it ran through, false after the box.
bool Calistir(const QString& rutin, const std::function<void()>& is, QWidget* sahip);

}  // namespace BildirgeKomutu
