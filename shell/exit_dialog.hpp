#pragma once

#include "shell/adverts.hpp"

namespace shell {

/// The back key, and the dialog `gamesClose_mc` that it brings over any screen. Whatever is beneath goes on running.
class ExitDialog {
public:
    ExitDialog(Context& context, Adverts& adverts) : context_(context), adverts_(adverts) {}

    void handleKeys(runtime::Key key);
    /// The no button: parks the dialog below the stage.
    void noFunclose1();

private:
    /// The yes button: quits.
    void yesFunclose1();

    Context& context_;
    Adverts& adverts_;
};

} // namespace shell
