// The bot lands with the game-flow work.
namespace autoplay {}
